#pragma once

#include "wire/body.h"
#include "wire/json.h"

#include <httplib.h>

namespace iron {

/// A blocking client of the game server with no game around it, for the benchmark and the server's tests.
class ServerClient {
public:
    using Json = wire::Json;

    struct Answer {
        int status = 0; ///< 0 when none came.
        std::string body;
    };

    explicit ServerClient(std::string baseUrl) : url(std::move(baseUrl)) {}

    std::string url;
    std::string id;
    std::string name;
    std::string token;
    /// The local address that requests leave from; empty for any.
    std::string source;
    /// Sent with every request besides the usual ones.
    httplib::Headers headers;

    /// Returns the service's answer, and takes on the account if that is a login.
    Json login(const std::string& accountName, const std::string& password = "a-good-password") {
        const Answer answer =
            send("account/login", wire::writeJson({{"Name", accountName}, {"Password", password}}));
        Json json = wire::parseJson(answer.body).value_or(Json());
        id = wire::looseText(json, "Id");
        name = wire::looseText(json, "Name");
        token = wire::looseText(json, "Token");
        return json;
    }

    /// Posts the bytes as they are.
    Answer send(const std::string& path, const std::string& bytes) const {
        return answerOf(connect()->Post("/" + path, headers, bytes, "application/json"));
    }

    Answer post(const std::string& path, const Json& body) const {
        return send(path, wire::encodeBody(wire::writeJson(body)));
    }

    /// The decoded answer; null when there is none.
    Json ask(const std::string& path, const Json& body) const {
        return wire::parseJson(wire::decodeBody(post(path, body).body).value_or("")).value_or(Json());
    }

    std::string get(const std::string& path) const {
        return wire::decodeBody(answerOf(connect()->Get("/" + path, headers)).body).value_or("");
    }

private:
    std::unique_ptr<httplib::Client> connect() const {
        auto client = std::make_unique<httplib::Client>(url.substr(0, url.size() - 1));
        client->set_tcp_nodelay(true);
        client->set_read_timeout(60);
        client->set_bearer_token_auth(token);
        if (!source.empty()) {
            client->set_interface(source);
        }
        return client;
    }

    static Answer answerOf(const httplib::Result& result) {
        return result ? Answer{result->status, result->body} : Answer{};
    }
};

} // namespace iron
