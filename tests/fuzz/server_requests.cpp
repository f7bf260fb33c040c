// The server's answer to whatever a client posts: bodies are decoded, routed and carried out on a store of
// its own, for one account that is logged in. No request makes the server fail, and every answer is one
// that a game can read.
//
// An input is any number of requests, each ended by a zero byte: a flag digit, the path, a line break and
// the body. The flags add up: 1 sends the body as it stands rather than scrambled, 2 sends it without the
// login's token, 4 asks for it to be carried out only once.

#include "common/scratch_folder.h"
#include "fuzz/target.h"
#include "server/api.h"
#include "wire/body.h"
#include "wire/json.h"
#include "wire/save_text.h"

namespace iron::fuzz {
namespace {

using server::Api;
using wire::Json;

constexpr std::string_view kLogoutPath = "account/logout";
/// The fuzzer's account, the first in its store.
constexpr std::string_view kAccountId = "1";
constexpr int kRawBody = 1;
constexpr int kNoToken = 2;
constexpr int kOnce = 4;

constexpr const char* kSettings = R"({"notice": "公告", "zoneCount": 3, "newestVersion": "1.2",
    "giftCodes": [{"code": "ABCDEFGHIJKL11", "role": 1, "sure": "1001:5|", "random": ["1002:1|", "1003:1|"]}],
    "barredAccounts": [{"name": "dongzhuo", "message": "封禁"}]})";

class Server {
public:
    Server() { logIn(); }

    Api::Answer ask(std::string_view path, std::string_view body, int flags) {
        Api::Answer answer =
            api_.answer({path, body, flags & kNoToken ? std::string_view() : token_, (flags & kOnce) != 0});
        // Each request comes a second later, so that no wait after a wrong password lasts.
        nowMs_ += 1000;
        if (path == kLogoutPath && !(flags & kNoToken)) {
            logIn();
        }
        return answer;
    }

private:
    void logIn() {
        const Api::Answer answer = api_.answer(
            {.path = "account/login", .body = R"({"Name": "fuzz", "Password": "fuzz-password"})"});
        const Json login = wire::parseJson(answer.body).value_or(Json());
        require(wire::looseText(login, "Id") == kAccountId, "the fuzzer's account logs in");
        token_ = wire::looseText(login, "Token");
    }

    ScratchFolder folder_;
    std::int64_t nowMs_ = 1'773'000'000'000;
    Api api_{folder_.path(), server::parseSettings(kSettings), [this] { return nowMs_; }};
    std::string token_;
};

bool isAccountService(std::string_view path) {
    return path.starts_with("account/");
}

/// Statuses that a client is prepared for; 500 would be the server's own fault.
bool isRefusal(int status) {
    return status == 400 || status == 401 || status == 403;
}

void requireReadable(std::string_view path, const Api::Answer& answer) {
    if (answer.status == 500) {
        throw Broken("the server failed: " + answer.error);
    }
    require(answer.status == 200 || isRefusal(answer.status), "the status is one that the game knows");
    if (answer.status != 200) {
        require(answer.body.empty(), "a refusal has no body");
        return;
    }
    if (isAccountService(path)) {
        require(wire::parseJson(answer.body).has_value(), "the account service answers in JSON");
        return;
    }
    const std::optional<std::string> text = wire::decodeBody(answer.body);
    require(text.has_value(), "an answer is scrambled as the game expects");
    require(path == "announcement" || wire::parseJson(*text).has_value(), "an answer holds JSON");
}

bool askServer(std::string_view bytes) {
    static Server server;
    bool accepted = true;
    while (!bytes.empty()) {
        const std::string_view request = bytes.substr(0, bytes.find('\0'));
        bytes.remove_prefix(std::min(bytes.size(), request.size() + 1));
        const std::size_t lineEnd = request.find('\n');
        if (request.empty() || lineEnd == std::string_view::npos) {
            accepted = false;
            continue;
        }
        const int flags = request.front() - '0';
        const std::string_view path = request.substr(1, lineEnd - 1);
        const std::string_view body = request.substr(lineEnd + 1);
        if (!Api::serves("POST", path) && !Api::serves("GET", path)) {
            accepted = false;
            continue;
        }
        const bool scrambled = !isAccountService(path) && !(flags & kRawBody);
        const Api::Answer answer =
            server.ask(path, scrambled ? wire::encodeBody(body) : std::string(body), flags);
        requireReadable(path, answer);
        accepted = accepted && answer.status == 200;
    }
    return accepted;
}

std::string request(std::string_view path, const Json& body, int flags = 0) {
    return std::to_string(flags) + std::string(path) + '\n' + wire::writeJson(body) + '\0';
}

/// A sound request of every path, as the game sends them, and a few rounds of them in a row.
std::vector<std::string> seeds() {
    const std::string id(kAccountId);
    const Json save{{"Platform", "android_7185"},
                    {"Id", id},
                    {"Name", "fuzz"},
                    {"Data", wire::getFakeData(wire::Value::object(), 0.5)}};
    const Json tickets{{"Platform", "android_7185"}, {"Id", id}, {"Ticket", 9}};
    const Json order{{"Uid", "android_7185_" + id},  {"Id", "1002"},       {"Num", 1},
                     {"Platform", "android_7185_2"}, {"Sendmark", "mark"}, {"Spread", 0}};
    const Json gift{
        {"Id", 1},
        {"Data", wire::writeJson({{"Action", 2}, {"Code", "abcdefghijkl11"}, {"Mid", "fuzz_" + id}})}};
    const Json scores = Json::array(
        {{{"Idx", 201}, {"Name", "fuzz"}, {"Id", id}, {"Score", 5}, {"Data", "r"}, {"Record_Index", 0}}});
    const Json duel{{"Idx", 205},           {"Id", id},     {"Name", "fuzz"},        {"Data", "刘备|2||0|"},
                    {"RecordIndex", 10000}, {"Defeat", ""}, {"DefeatRecordIndex", 0}};
    std::vector<std::string> all{
        request("account/login", {{"Name", "guan"}, {"Password", "a-good-password"}}),
        request("account/resume", Json::object()),
        request("version/android", {{"Version", "1.0.3"}}),
        request("gettime", Json::object()),
        request("announcement", Json::object()),
        request("queryuserdata", save),
        request("commituserdatav2", save),
        request("ticket/query", tickets),
        request("ticket/add", tickets),
        request("ticket/minus", tickets),
        request("shop/buyitem", order, kOnce),
        request("events", gift),
        request("rank/commitplayerinfo", scores),
        request("rank/queryplayersinfobypage", {{"Idx", 201}, {"Pgn", 1}, {"Pgs", 3}}),
        request("rank/queryplayerinfo", {{"Idx", 201}, {"Name", "fuzz"}}),
        request("rank/queryplayersinfobyrange",
                {{"Idx", 201}, {"Name", "fuzz"}, {"Record_Index", 0}, {"Num", 3}}),
        request("rank/addpvpinfo", duel),
        request("rank/querypvpinfo", duel),
        request("rank/commitpvpinfo", duel),
        request("rank/querypvpinfobylimit", {{"Idx", 205}, {"Start", 1}, {"Count", 20}}),
    };
    all.push_back(request("ticket/add", tickets) + request("shop/buyitem", order) +
                  request("ticket/query", tickets) + request("commituserdatav2", save) +
                  request("queryuserdata", save));
    return all;
}

} // namespace
} // namespace iron::fuzz

IRON_FUZZ_TARGET("server_requests", iron::fuzz::askServer, iron::fuzz::seeds)
