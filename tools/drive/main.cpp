/*
 * Reads commands from standard input, runs each against a single game that lives until the input
 * ends, and prints each result. An exception that escapes ends the run with a logged error and
 * exit code 1.
 */
#include "drive/commands.h"
#include "drive/harness.h"
#include "platform/log.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>

#include <iostream>

// Failures of the run are caught and reported below; one in reading the command line ends it, as it should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    iron::drive::HarnessOptions options;
    std::string size = "1280x720";
    std::string data;
    CLI::App app{"Runs Iron Oath with no screen: one command a line in, one line of JSON out"};
    app.add_option("--seed", options.seed, "Seed of the game's chance")->capture_default_str();
    app.add_option("--size", size, "Size of the screen")->type_name("WxH")->capture_default_str();
    app.add_option("--data", data, "Where saves live (default: a temporary folder)")->type_name("DIR");
    app.add_option("--server", options.server, "Use this server instead of a local one")->type_name("URL");
    CLI11_PARSE(app, argc, argv);

    try {
        // Parsed inside the try block, so a malformed size is reported like any other failure.
        options.size = iron::Window::parseSize(size);
        options.data = data;
        iron::drive::Harness game(options);
        for (std::string line; std::getline(std::cin, line);) {
            if (!line.empty()) {
                // The flush matters: a program that waits for each answer through a pipe would
                // otherwise hang.
                std::cout << iron::drive::execute(game, line) << std::endl;
            }
        }
        // Reached only at the end of the input; after an exception just the destructor runs.
        game.quit();
    } catch (const std::exception& error) {
        iron::logError(error.what());
        return 1;
    }
    return 0;
}
