#pragma once

#include "server/api.h"

#include <chrono>
#include <memory>
#include <thread>

namespace httplib {
class Server;
struct Request;
} // namespace httplib

namespace iron::server {

/// Serves the game over HTTP on threads of its own. Its end waits for the requests being answered.
class HttpServer {
public:
    /// Called from any thread. The lines hold nothing that a client wrote.
    using Log = std::function<void(const std::string& line)>;

    struct Options {
        std::filesystem::path dataDir;
        Settings settings;
        std::string host = "127.0.0.1";
        /// 0 takes any free port.
        int port = 0;
        std::size_t threads = 64;
        /// The longest that a request may take to arrive whole, headers and body, from when a worker takes it
        /// up. The time taken to answer it does not count.
        std::chrono::milliseconds requestDeadline{8000};
        /// The connections of one host that are served at once. Its further ones wait their turn without a
        /// worker, up to four for each of these lanes, and beyond that are closed unanswered. As large as
        /// `threads`, it bounds nothing.
        std::size_t lanesPerHost = 16;
        Clock nowMs;
        Log logRequest;
        Log logError;
    };

    /// Throws std::runtime_error when the database cannot be opened, or its folder or the port is taken.
    explicit HttpServer(Options options);
    ~HttpServer();

    /// The base URL, ending with "/".
    const std::string& url() const { return url_; }

private:
    void addRoutes(const Log& logRequest, const Log& logError);
    int bind(const std::string& host, int port);
    /// The player's address: the connection's own, or the one that a trusted proxy forwards.
    std::string clientOf(const httplib::Request& request) const;

    /// Taken before the settings move into the service.
    std::vector<AddressRange> trustedProxies_;
    Api api_;
    std::unique_ptr<httplib::Server> http_;
    int socket_ = -1;
    std::string url_;
    std::thread listener_;
};

} // namespace iron::server
