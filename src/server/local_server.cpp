/*
 * Runs an HttpServer inside the calling process, which listens from construction until this object
 * is destroyed.
 */
#include "server/local_server.h"

#include "server/http_server.h"

#include <cstdio>

namespace iron::server {

LocalServer::LocalServer(const std::filesystem::path& dataDir, std::function<std::int64_t()> nowMs)
    : server_(std::make_unique<HttpServer>(HttpServer::Options{.dataDir = dataDir,
                                                               .settings = settingsOfFolder(dataDir),
                                                               .threads = 4,
                                                               .nowMs = std::move(nowMs),
                                                               .logError = [](const std::string& line) {
                                                                   std::fprintf(stderr, "local server: %s\n",
                                                                                line.c_str());
                                                               }})) {}

// Defined here because the header only declares HttpServer, and unique_ptr needs the whole type to
// delete it.
LocalServer::~LocalServer() = default;

std::string LocalServer::url() const {
    return server_->url();
}

} // namespace iron::server
