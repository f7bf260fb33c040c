#pragma once

#include "game/net/answers.h"
#include "platform/signal.h"
#include "wire/json.h"

namespace iron {

/// One request to the game server: sent once, scrambled both ways, never retried. Only the facades make
/// these.
class BaseBusiness {
public:
    static BaseBusiness post(std::string path, wire::Json body) {
        return {"POST", std::move(path), std::move(body)};
    }
    static BaseBusiness get(std::string path) { return {"GET", std::move(path), wire::Json::object()}; }

    /// Replies with the decoded text; an empty or undecodable answer counts as none.
    void Communicate(Reply<std::string> reply) const;

    /// Replies with what `doWork` makes of the text, after announcing it on `event`, which must outlive the
    /// request.
    template <class Answer>
    void Communicate(std::optional<Answer> (*doWork)(const std::string&), const Signal<const Answer&>& event,
                     Reply<Answer> reply) const {
        Communicate([doWork, &event, reply = std::move(reply)](const std::optional<std::string>& text) {
            const std::optional<Answer> answer = text ? doWork(*text) : std::nullopt;
            if (answer) {
                event.emit(*answer);
            }
            if (reply) {
                reply(answer);
            }
        });
    }

private:
    BaseBusiness(std::string method, std::string path, wire::Json body)
        : method_(std::move(method)), path_(std::move(path)), body_(std::move(body)) {}

    std::string method_;
    std::string path_;
    wire::Json body_;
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
