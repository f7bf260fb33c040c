/*
 * Picks a benchmark from the command line and turns its verdict into the exit code, 0 for met and
 * 1 for missed. The benchmarks run inside the parse, as callbacks of their subcommands.
 */
#include "bench/game_bench.h"
#include "bench/server_bench.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

// Failures of the run are caught and reported below; one in reading the command line ends it, as it should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace iron::bench;

    CLI::App app(
        "Measures Iron Oath against its targets, and fails when it misses one. Use a release build.");
    app.require_subcommand(1);
    // Stays false when a benchmark throws, so that such a run ends with 1.
    bool met = false;

    std::filesystem::path folder = ".";
    double seconds = 5;
    CLI::App* server = app.add_subcommand("server", "Durable saves a second, and the time for a board page");
    server->add_option("--data", folder, "A folder on the disk to measure")->check(CLI::ExistingDirectory);
    server->add_option("--seconds", seconds, "How long to go on saving")->check(CLI::PositiveNumber);
    server->callback([&] { met = benchServer(folder, seconds); });
    app.add_subcommand("game", "Frame times, loading times and memory")->callback([&] { met = benchGame(); });

    try {
        // On a parse error or a call for help the macro returns from main with CLI11's own exit
        // code.
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "iron-oath-bench: {}\n", error.what());
    }
    return met ? 0 : 1;
}
