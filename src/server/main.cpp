#include "server/http_server.h"

#include <CLI/CLI.hpp>
#include <fmt/chrono.h>

#include <csignal>
#include <cstdio>

namespace {

void logLine(const std::string& line) {
    fmt::print("{:%Y-%m-%d %H:%M:%S} {}\n", fmt::localtime(std::time(nullptr)), line);
    std::fflush(stdout);
}

/// Blocks the stop signals here and in every thread started later, so that only sigwait() sees them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

// Failures of the run are caught and reported below; one in reading the command line ends it, as it should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace iron::server;

    HttpServer::Options options{
        .dataDir = "iron-oath-server-data", .port = 8180, .logRequest = logLine, .logError = logLine};
    std::filesystem::path config;

    CLI::App app("The Iron Oath game server, for hosting several players. See docs/hosting.md.");
    app.add_option("--data", options.dataDir, "Folder of the database")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--config", config, "Settings; by default server.json in the data folder, made if missing")
        ->type_name("FILE");
    CLI11_PARSE(app, argc, argv);

    try {
        options.settings = config.empty() ? settingsOfFolder(options.dataDir) : loadSettings(config);
        const sigset_t stopSignals = blockStopSignals();
        const HttpServer server(std::move(options));
        logLine("listening on " + server.url());
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "iron-oath-server: {}\n", error.what());
        return 1;
    }
    logLine("stopped");
}
