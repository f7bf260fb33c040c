/*
 * Runs the login dialogue with the game server and keeps its token. A remembered token is tried
 * first; if it is missing or not accepted, passwordNeeded asks the game for a name and password,
 * which come back through submit. All steps share one exchange, so that starting a new one
 * silences the answer to the last. The token is held in two places, the HTTP layer and the device
 * store, and these are set and cleared at different times.
 */
#include "platform/account_service.h"

#include "platform/animation_clock.h"
#include "platform/device_store.h"
#include "platform/http.h"
#include "wire/json.h"

#include <algorithm>
#include <cctype>

namespace iron {
namespace {

constexpr int kUnauthorized = 401;
constexpr auto kTimeout = std::chrono::seconds(15);
constexpr double kLogoutPollMs = 30;
constexpr const char* kUnreachable = "无法连接服务器，请稍后再试";

struct State {
    std::string baseUrl;
    std::string storeName;
    /// The exchange under way. Each new one takes its place.
    Owner exchange;
};

State& state() {
    return lastingState<State>();
}

// An answer that is not JSON reaches `onAnswer` as an empty value. Callers then find no Id in it
// and take their failure path.
void post(const char* path, const wire::Json& body,
          std::function<void(int status, const wire::Json&)> onAnswer) {
    state().exchange.cancelCallbacks();
    Http::send({.url = state().baseUrl + path, .body = wire::writeJson(body), .timeout = kTimeout},
               state().exchange.guard([onAnswer = std::move(onAnswer)](const HttpResult& result) {
                   onAnswer(result.status, wire::parseJson(result.body).value_or(wire::Json()));
               }));
}

/// It goes into a header, where a line break would start another.
bool isToken(std::string_view text) {
    // The parameter is unsigned because isgraph is undefined for negative values. Spaces are
    // refused as well as line breaks, and so is an empty text.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isgraph(c) != 0; });
}

bool namesAccount(const wire::Json& answer) {
    return wire::looseInt(answer, "Result") == 1 && !wire::looseText(answer, "Id").empty();
}

void reportLogin(const wire::Json& answer) {
    AccountService::status.emit({.code = AccountStatus::kCompleted,
                                 .uid = wire::looseText(answer, "Id"),
                                 .userName = wire::looseText(answer, "Name")});
}

} // namespace

// Must run before the other calls. Paths such as "account/login" are appended as they are, so
// `baseUrl` has to end with a slash.
void AccountService::init(std::string baseUrl, const std::string& serverKey) {
    state().baseUrl = std::move(baseUrl);
    state().storeName = "login " + serverKey;
}

void AccountService::openLogin() {
    // Needed besides the one in post, which is not reached when no token is stored.
    state().exchange.cancelCallbacks();
    const std::string token = DeviceStore::read(state().storeName).value_or("");
    if (!isToken(token)) {
        return passwordNeeded.emit("");
    }
    // Goes first, because the request body is empty and only the token tells the server whose
    // login to resume.
    Http::setBearerToken(token);
    post("account/resume", wire::Json::object(), [](int httpStatus, const wire::Json& answer) {
        if (namesAccount(answer)) {
            return reportLogin(answer);
        }
        // Only a 401 drops the stored token. After a timeout or another failure it stays, and the
        // next openLogin tries it again.
        if (httpStatus == kUnauthorized) {
            forgetLogin();
        }
        passwordNeeded.emit(httpStatus == kUnauthorized ? "登录已失效，请重新登录" : kUnreachable);
    });
}

void AccountService::submit(const std::string& name, const std::string& password) {
    // The HTTP status is ignored, as the body decides. Without a usable account and token, the
    // server's message is shown, or the unreachable text if it sent none.
    post("account/login", {{"Name", name}, {"Password", password}}, [](int, const wire::Json& answer) {
        const std::string token = wire::looseText(answer, "Token");
        if (!namesAccount(answer) || !isToken(token)) {
            const std::string message = wire::looseText(answer, "Message");
            return passwordNeeded.emit(message.empty() ? kUnreachable : message);
        }
        Http::setBearerToken(token);
        DeviceStore::write(state().storeName, token);
        reportLogin(answer);
    });
}

// An answer still on its way is no longer heard, so it can neither store a token nor report a
// login after this.
void AccountService::cancel() {
    state().exchange.cancelCallbacks();
    status.emit({.code = AccountStatus::kCancelled});
}

void AccountService::noteStatus(int httpStatus) {
    if (httpStatus == kUnauthorized) {
        tokenRefused.emit();
    }
}

// The device forgets the login at once, but the HTTP layer keeps the token until the logout is
// answered. While requests are pending, the method calls itself again every 30 ms, which is one
// frame. The timer hangs on the exchange, so a new login also ends the waiting.
void AccountService::endLogin() {
    state().exchange.cancelCallbacks();
    forgetLogin();
    if (Http::pending() > 0) {
        // The account's last save may be among them, and needs the token.
        return AnimationClock::startTimer(state().exchange, kLogoutPollMs, endLogin);
    }
    // The answer is not looked at: even a failed logout clears the token and reports the end.
    post("account/logout", wire::Json::object(), [](int, const wire::Json&) {
        Http::setBearerToken("");
        status.emit({.kind = AccountStatus::Kind::Logout});
    });
}

void AccountService::forgetLogin() {
    DeviceStore::erase(state().storeName);
}

void AccountService::shutDown() {
    state().exchange.cancelCallbacks();
}

} // namespace iron
