#pragma once

#include "game/net/answers.h"
#include "platform/signal.h"
#include "wire/json.h"

namespace iron {

/// Sends one request to the game server, scrambled both ways, and never again. Replies with the decoded text;
/// an empty or undecodable answer counts as none.
void doCommunicate(const std::string& method, const std::string& path, const wire::Json& body,
                   Reply<std::string> reply);

/// A mark that no other request carries, for a request that the server must count once however often it is
/// asked.
std::string newRequestMark();

/// Where the game server answers that it cannot store what it was sent, the player hears why.
inline constexpr int kServerCannotStore = 507;

/// Tells the player, with a box and a log line, that the device's own data folder refused a write with
/// that system error: the login and unanswered orders are kept there.
void reportDeviceStoreFailure(int error);

/// One path of the game server, with the way to read its answers. Only the facades use these.
template <class Answer>
struct BaseBusiness {
    const char* path;
    std::optional<Answer> (*doWork)(const std::string& text);
    const char* method = "POST";

    /// Announces the answer on `event`, which must outlive the request, and then replies.
    void Communicate(const wire::Json& body, const Signal<const Answer&>& event, Reply<Answer> reply) const {
        doCommunicate(method, path, body,
                      [read = doWork, &event, reply = std::move(reply)](const auto& text) {
                          const std::optional<Answer> answer = text ? read(*text) : std::nullopt;
                          if (answer) {
                              event.emit(*answer);
                          }
                          if (reply) {
                              reply(answer);
                          }
                      });
    }
};

/// Reads an answer that is one JSON object. Anything else is no answer, rather than one full of zeros.
template <auto read>
auto objectOf(const std::string& text) -> std::optional<decltype(read(wire::Json()))> {
    const auto json = wire::parseJson(text);
    return json && json->is_object() ? std::optional(read(*json)) : std::nullopt;
}

/// Reads an answer that is a JSON list of rows.
template <auto read>
auto rowsOf(const std::string& text) -> std::optional<std::vector<decltype(read(wire::Json()))>> {
    const auto json = wire::parseJson(text);
    if (!json || !json->is_array()) {
        return std::nullopt;
    }
    std::vector<decltype(read(wire::Json()))> rows;
    for (const wire::Json& row : *json) {
        rows.push_back(read(row));
    }
    return rows;
}

} // namespace iron
