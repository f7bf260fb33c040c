/*
 * Turns a request's path, token and body into a status and a body. Game paths are looked up in a
 * table of handlers, while the notice, the clock, the version check and the account paths are
 * answered apart from it. Work for a token's holder runs in one transaction that begins by
 * resolving the token; the token's use is noted after that transaction, since noting opens its
 * own. Failures travel as exceptions up to answer(), which maps them to statuses. A path must have
 * passed serves() before it reaches answer().
 */
#include "server/api.h"

#include "server/handlers.h"
#include "wire/body.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <charconv>
#include <chrono>

namespace iron::server {
namespace {

constexpr int kServerFailure = 500;
/// The game tells the player why progress is not kept, by the body: "full" or "unwritable".
constexpr int kCannotStore = 507;

struct Route {
    std::string_view path;
    Json (*handler)(const Call&);
    /// The game needs these two answers to get as far as telling a barred player so.
    bool openToBarred = false;
};

constexpr Route kRoutes[] = {
    {"queryuserdata", querySave, true},
    {"commituserdatav2", commitSave},
    {"ticket/query", queryTickets, true},
    {"ticket/add", addTickets},
    {"ticket/minus", takeTickets},
    {"shop/buyitem", buyGoods},
    {"events", redeemGift},
    {"rank/addpvpinfo", joinLadder},
    {"rank/querypvpinfo", queryLadder},
    {"rank/commitpvpinfo", reportLadderWin},
    {"rank/querypvpinfobylimit", ladderPage},
    {"rank/commitplayerinfo", submitScores},
    {"rank/queryplayersinfobypage", boardPage},
    {"rank/queryplayerinfo", boardRowsOfPlayer},
    {"rank/queryplayersinfobyrange", boardRowsAroundPlayer},
};

constexpr std::string_view kVersionPath = "version/android";
constexpr std::string_view kNoticePath = "announcement";
constexpr std::string_view kClockPath = "gettime";
constexpr std::string_view kLoginPath = "account/login";
constexpr std::string_view kResumePath = "account/resume";
constexpr std::string_view kLogoutPath = "account/logout";

const Route* routeOf(std::string_view path) {
    const Route* route = std::ranges::find(kRoutes, path, &Route::path);
    return route == std::end(kRoutes) ? nullptr : route;
}

bool isAccountService(std::string_view path) {
    return path == kLoginPath || path == kResumePath || path == kLogoutPath;
}

std::int64_t systemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// "1.10" gives 1, 10, which compares as versions do. Zeros at the end are dropped.
std::vector<int> versionParts(std::string_view version) {
    std::vector<int> parts;
    while (!version.empty()) {
        // A part that does not start with a number keeps the 0 that emplace_back() gave it:
        // "1.x.2" reads as 1, 0, 2.
        std::from_chars(version.data(), version.data() + version.size(), parts.emplace_back());
        // Removes the part and its dot. After the last dot find() gives npos, which min() cuts
        // down so that exactly the rest is removed.
        version.remove_prefix(std::min(version.find('.'), version.size() - 1) + 1);
    }
    // Of two vectors with an equal start the longer compares as greater, so "1.10.0" would rank
    // above "1.10" if its last zero stayed.
    while (!parts.empty() && parts.back() == 0) {
        parts.pop_back();
    }
    return parts;
}

Json checkVersion(const Json& body, const Settings& settings) {
    const bool outdated = versionParts(Fields(body).text("Version")) < versionParts(settings.newestVersion);
    return {{"Result", outdated ? 1 : 0}, {"Url", settings.downloadUrl}, {"Serverlist", settings.zoneCount}};
}

/// The server's local time decides when a new day begins for every player.
Json tellTime(std::int64_t nowMs) {
    return {{"Time", fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time_t{nowMs / 1000}))}};
}

} // namespace

// Members are built in the order the class declares them, and this depends on it: the clock must
// exist before db_ asks it for the time, the folder is locked before the database in it is opened,
// and accounts_ keeps references to db_ and settings_.
Api::Api(const std::filesystem::path& dataDir, Settings settings, Clock nowMs)
    : settings_(std::move(settings)), nowMs_(nowMs ? std::move(nowMs) : systemNowMs), folderLock_(dataDir),
      db_(dataDir / "server.db", nowMs_()), accounts_(db_, settings_) {}

bool Api::serves(std::string_view method, std::string_view path) {
    if (method == "GET") {
        return path == kNoticePath || path == kClockPath;
    }
    return method == "POST" && (path == kVersionPath || isAccountService(path) || routeOf(path));
}

Api::Answer Api::answer(const Request& request) {
    try {
        return {.body = isAccountService(request.path) ? answerAccountService(request)
                                                       : wire::encodeBody(answerGame(request))};
    } catch (const Refusal& refusal) {
        // Refusal does not derive from std::exception, so without a catch of its own it would
        // escape from answer().
        return {.status = refusal.status};
    } catch (const StorageFailure& failure) {
        return {
            .status = kCannotStore, .body = failure.full ? "full" : "unwritable", .error = failure.what()};
    } catch (const std::exception& error) {
        return {.status = kServerFailure, .error = error.what()};
    }
}

std::string Api::answerAccountService(const Request& request) {
    if (request.path == kLoginPath) {
        return wire::writeJson(
            accounts_.login(wire::parseJson(request.body).value_or(Json()), request.peer, nowMs_()));
    }
    const std::int64_t nowMs = nowMs_();
    Account account;
    bool useToNote = false;
    db_.transaction([&] {
        account = accounts_.holderOf(request.token, nowMs, useToNote);
        if (request.path == kLogoutPath) {
            accounts_.revoke(request.token);
            useToNote = false;
        }
    });
    if (useToNote) {
        accounts_.noteUse(request.token, nowMs);
    }
    return wire::writeJson({{"Result", 1}, {"Id", account.id()}, {"Name", account.name}});
}

std::string Api::answerGame(const Request& request) {
    // The notice, the clock and the version check look at no token, so they are answered before
    // any login.
    if (request.path == kNoticePath) {
        return settings_.notice;
    }
    if (request.path == kClockPath) {
        return wire::writeJson(tellTime(nowMs_()));
    }
    // A body that cannot be decoded or parsed becomes an empty value here. For the table's paths
    // that is refused inside the transaction, once the token has been checked.
    const Json body = wire::parseJson(wire::decodeBody(request.body).value_or("")).value_or(Json());
    if (request.path == kVersionPath) {
        return wire::writeJson(checkVersion(body, settings_));
    }

    const Route& route = *routeOf(request.path);
    const std::int64_t nowMs = nowMs_();
    Json answer;
    bool useToNote = false;
    db_.transaction([&] {
        const Account account = accounts_.holderOf(request.token, nowMs, useToNote);
        // The order of the checks decides the status: a barred account that sends a broken body to
        // a closed path gets 403, not 400.
        if (!route.openToBarred && settings_.barredAccounts.contains(account.name)) {
            throw Refusal{Refusal::kForbidden};
        }
        if (!body.is_structured()) {
            throw Refusal{Refusal::kMalformed};
        }
        answer = route.handler({db_, settings_, account, body, request.once});
    });
    // An exception in the transaction skips this, so a refused or failed request does not count as
    // a use of the token.
    if (useToNote) {
        accounts_.noteUse(request.token, nowMs);
    }
    return wire::writeJson(answer);
}

} // namespace iron::server
