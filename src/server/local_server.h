#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace iron::server {

class HttpServer;

/// The game server inside the game's own process, on a free loopback port, for as long as this lives.
///
/// `dataDir` holds the database and "server.json", which starts as a copy of the sample settings.
/// `nowMs` gives milliseconds since 1970 and is called from the server's threads; left empty, it is the
/// system clock. Throws std::runtime_error, with a line fit to show, when the server cannot start.
class LocalServer {
public:
    explicit LocalServer(const std::filesystem::path& dataDir, std::function<std::int64_t()> nowMs = {});
    ~LocalServer();

    /// The base URL, ending with "/".
    std::string url() const;

private:
    std::unique_ptr<HttpServer> server_;
};

} // namespace iron::server
