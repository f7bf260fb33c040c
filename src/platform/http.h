#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace iron {

struct HttpRequest {
    std::string url;
    std::string method = "POST"; ///< Or "GET".
    std::string body;
    std::string contentType = "application/json";
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
};

struct HttpResult {
    bool ok = false; ///< An answer came, with a status of 200 to 299.
    int status = 0;  ///< 0 when none came.
    std::string body;
};

using HttpCallback = std::function<void(const HttpResult&)>;

/// Requests that never block a frame.
class Http {
public:
    /// The callback runs exactly once, between frames and never inside this call. Wrap it in
    /// `Owner::guard` if its object may be gone by then.
    static void send(HttpRequest request, HttpCallback callback);
    /// Sent as `Authorization: Bearer` with every later request; empty for none.
    static void setBearerToken(std::string token);
    /// Requests whose callback has not run yet.
    static int pending();

    /// Moves the transfers on and runs the callbacks of those that have ended, oldest first.
    static void poll();
    /// Blocks until every transfer has ended or the time is up; `poll` then delivers them.
    static void wait(std::chrono::milliseconds limit);

    /// What carries the requests: `overNetwork`, unless another has been put in between.
    using Transport = std::function<void(const HttpRequest&, HttpCallback)>;
    static void setTransport(Transport transport);
    static void overNetwork(const HttpRequest& request, HttpCallback callback);
};

} // namespace iron
