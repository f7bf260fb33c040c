/*
 * Plans the whole project from the command line's options, then either bakes the plan or draws a
 * contact sheet of it into one PNG. Errors of the plan, the bake and the drawing end in
 * showErrors, which prints them and gives the exit status. The `--only` option matters to the bake
 * alone, since a sheet has a filter of its own.
 */
#include "bake/baker.h"
#include "bake/files.h"
#include "bake/sheet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace {

using namespace iron::bake;
namespace fs = std::filesystem;

/// One line that counts up on a terminal; in a log, a line for every tenth of the work.
void showProgress(std::size_t done, std::size_t total, const std::string& job) {
    if (isatty(STDOUT_FILENO)) {
        // Each call overwrites the same line, and the last one wipes it to leave room for the
        // summary.
        fmt::print("\r\x1b[KBaking {}/{} {}{}", done, total, job, done == total ? "\r\x1b[K" : "");
    } else if (total >= 20 && done * 10 / total != (done - 1) * 10 / total) {
        // Of 25 jobs the third is the first to print: 3 * 10 / 25 is 1, while 2 * 10 / 25 is 0.
        fmt::print("Baking {}/{}\n", done, total);
    }
    // The terminal's line has no newline at its end, so it might stay in the buffer.
    std::fflush(stdout);
}

int showErrors(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int bakeAll(const Plan& plan, BakeOptions options) {
    const char* cache = std::getenv("IRON_OATH_BAKE_CACHE");
    // An empty variable counts as unset. The default lies beside the output folder: build/baked
    // gives build/bake-cache.
    options.cache =
        cache && *cache ? cache : (fs::absolute(options.out) / "../bake-cache").lexically_normal();
    options.progress = showProgress;
    const auto start = std::chrono::steady_clock::now();
    const BakeReport report = bake(plan, options);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    fmt::print("Assets: {} baked, {} up to date, {} removed, {} failed ({:.1f} s)\n", report.baked,
               report.upToDate, report.removed, report.errors.size(), seconds.count());
    return showErrors(report.errors);
}

} // namespace

// Failures of the run are caught and reported below; one in reading the command line ends it, as it should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    CLI::App app("Turns the sources in art/ and sound/ into the files that Iron Oath loads.");
    fs::path source = ".";
    BakeOptions options{.out = "build/baked"};
    std::vector<std::string> sheet;
    SheetRequest request;
    app.add_option("--source", source, "The project's folder")->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "Where the baked files go (default: build/baked)");
    app.add_option("--only", options.only, "Only the jobs with this in their output or source path");
    app.add_option("--sheet", sheet, "Draw a contact sheet instead of baking")
        ->expected(2)
        ->type_name("NAME FILE");
    app.add_option("--zoom", request.zoom, "Pixels per design unit on the sheet")
        ->check(CLI::Range(0.01, 16.0));
    app.add_option("--frames", request.frames, "The most frames of one clip on the sheet");
    CLI11_PARSE(app, argc, argv);

    try {
        const Plan plan = planBake(source);
        if (sheet.empty()) {
            return bakeAll(plan, options);
        }
        request.filter = sheet[0];
        // Broken sources make the run fail, but the sheet of the others is still drawn.
        const int status = showErrors(plan.errors);
        writeFile(fs::absolute(sheet[1]), encodePng(contactSheet(plan, request)));
        return status;
    } catch (const std::exception& error) {
        return showErrors({error.what()});
    }
}
