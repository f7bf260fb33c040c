/*
 * Reads the command line, opens the window, points the game at a built-in or a remote server, and
 * steps it until the runtime is exiting. main parses the options and turns an exception from run
 * into a logged error and exit code 1. The order inside run matters: the data folder is set before
 * the local server asks for it, and the server and window outlive the last wait for pending
 * requests.
 */
#include "game/core/consts.h"
#include "game/core/shell.h"
#include "game/net/net_settings.h"
#include "platform/animation_clock.h"
#include "platform/audio.h"
#include "platform/device_store.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/window.h"
#include "server/local_server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <thread>

namespace iron {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::chrono::nanoseconds kFrameTime = 1'000'000'000ns / kFramesPerSecond;
constexpr int kMostStepsPerDrawing = 4; // A machine slower than this plays in slow motion.
constexpr auto kBackgroundNap = 100ms;
constexpr auto kLastSaveTime = 5s;

struct Options {
    std::string server;
    std::string data;
    std::string size = "1280x720";
    bool fullscreen = false;
};

// `due` is the time of the next step. One pass runs the steps that are owed, at most four, and
// then draws once, so a late frame costs drawings before it costs game time.
void play(Window& window) {
    for (auto due = Clock::now(); !Runtime::exiting(); std::this_thread::sleep_until(due)) {
        window.deliverEvents();
        if (!Runtime::inForeground()) {
            Runtime::step();
            // In the background the game takes one step about every 100 ms and draws nothing.
            // Restarting `due` from the present leaves no backlog to race through on return.
            due = Clock::now() + kBackgroundNap;
            continue;
        }
        for (int steps = 0; steps < kMostStepsPerDrawing && due <= Clock::now(); ++steps) {
            Runtime::step();
            due += kFrameTime;
        }
        // Drops the lag that four steps could not make up. After a stall of ten frames, four are
        // played and `due` is still six behind; it is moved to one behind and the rest is
        // forgotten.
        due = std::max(due, Clock::now() - kFrameTime);
        window.draw();
        window.present();
    }
}

void finishRequests() {
    for (const auto deadline = Clock::now() + kLastSaveTime;
         Http::pending() > 0 && Clock::now() < deadline;) {
        Http::wait(50ms);
        Runtime::step();
    }
    if (Http::pending() > 0) {
        logWarning("the server did not answer in time; the last changes may not have been saved");
    }
}

/// Closing the terminal that started the game saves like closing its window.
void saveOnHangUp() {
    // std::signal returns the handler that was set before, so an inherited ignore shows only after
    // the new handler is in, and is then put back.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) {
        std::signal(SIGHUP, SIG_IGN); // Started with nohup.
    }
}

void run(const Options& options) {
    const Size size = Window::parseSize(options.size);
    if (!options.server.empty() && !options.server.starts_with("http://") &&
        !options.server.starts_with("https://")) {
        throw std::invalid_argument("the server's address must begin with http:// or https://");
    }
    const auto appDir = findApplicationFolder();
    if (!appDir) {
        throw std::runtime_error("the pictures and sounds are missing; ./play makes them");
    }
    if (!Font::available()) {
        throw std::runtime_error("the font is missing; install fonts-lxgw-wenkai");
    }
    Consts::appDir = *appDir;
    Consts::isDebug = true; // One mouse cannot walk and strike at once.
    DeviceStore::setFolder(options.data);

    Window window({.title = "铁誓关",
                   .icon = *appDir / "embedded/icon.png",
                   .size = size,
                   .fullscreen = options.fullscreen});
    // Declared outside the branch so that the server lives until run returns; finishRequests still
    // needs it to answer.
    std::optional<server::LocalServer> localServer;
    if (options.server.empty()) {
        NetSettings::useLocalServer(localServer.emplace(DeviceStore::folder()).url());
    } else {
        NetSettings::useRemoteServer(options.server);
    }
    Audio::openDevice();

    // getenv gives null for an unset variable, hence the replacement.
    const char* analyticsKey = std::getenv("IRON_OATH_ANALYTICS_KEY");
    ironOathForMobile::getInstance().start(analyticsKey ? analyticsKey : "");
    saveOnHangUp();
    try {
        play(window);
    } catch (const std::exception&) {
        // A window that fails is no reason to lose what was played in it.
        ironOathForMobile::Sureback();
        finishRequests();
        throw;
    }
    Audio::closeDevice();
    finishRequests();
}

} // namespace
} // namespace iron

// Failures of the run are caught and reported below; one in reading the command line ends it, as it should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    iron::Options options;
    CLI::App app{"Iron Oath (铁誓关), a Three Kingdoms brawler"};
    app.add_option("--server", options.server, "Play on this server instead of the built-in one")
        ->type_name("URL");
    app.add_option("--data", options.data,
                   "Where saves and settings live (default: ~/.local/share/iron-oath)")
        ->type_name("DIR");
    app.add_option("--size", options.size, "Size of the window")->type_name("WxH")->capture_default_str();
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.set_version_flag("--version", std::string("iron-oath ") + iron::Consts::version);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("iron-oath: error: ") + error.what() + "\n";
    });
    // The macro returns from main by itself on a bad option, and also after --help or --version.
    CLI11_PARSE(app, argc, argv);

    // Writing to a connection that the other side has closed would otherwise end the process; now
    // the write fails with an error.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        iron::run(options);
    } catch (const std::exception& error) {
        iron::logError(error.what());
        return 1;
    }
    return 0;
}
