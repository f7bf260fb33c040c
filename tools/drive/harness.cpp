/*
 * Runs the game one frame at a time, with its clock, random seed, network transport and error log
 * tied to one object. Input goes through the stage as touches, keys or text, and targets are found
 * by walking the tree of visible nodes. Requests pass through carry, which records them and then
 * fails, loses, holds or delivers their answers. The step method joins it all: it settles the
 * network and loads, hands over the answers that are due, runs a frame and only then moves the
 * clock.
 */
#include "drive/harness.h"

#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/game_engine.h"
#include "game/core/shell.h"
#include "game/core/tip_util.h"
#include "game/net/net_settings.h"
#include "platform/device_clock.h"
#include "platform/device_store.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/window.h"
#include "server/local_server.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <ranges>

namespace iron::drive {
namespace {

// The clock starts here in each run, not at the real time, so that what depends on the day
// repeats.
constexpr DateTime kFirstDay{.year = 2026, .month = 2, .day = 10, .hours = 9};
constexpr int kTapFinger = 99;
constexpr std::chrono::seconds kLongestAnswer{60};

// Goes depth first and puts a parent before its children. A hidden node hides its whole subtree,
// and the starting container itself is not added.
void collectVisible(const Container& parent, std::vector<Node*>& nodes) {
    for (const Ptr<Node>& child : parent.children()) {
        if (!child->visible) {
            continue;
        }
        nodes.push_back(child.get());
        if (const auto* inner = dynamic_cast<const Container*>(child.get())) {
            collectVisible(*inner, nodes);
        }
    }
}

std::string_view textOf(const Node* node) {
    const auto* field = dynamic_cast<const TextField*>(node);
    return field ? field->text : std::string_view();
}

// An unset path matches nothing; a set one may stand anywhere in the URL.
bool matches(const std::optional<std::string>& path, const HttpRequest& request) {
    return path && request.url.find(*path) != std::string::npos;
}

} // namespace

// mkdtemp overwrites the six X characters in place, so the path has to be a writable string.
std::filesystem::path makeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / ("iron-oath-" + std::string(6, 'X'));
    if (!mkdtemp(path.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return path;
}

Harness::Harness(const HarnessOptions& options)
    : size_(options.size), temporaryData_(options.data.empty()), drawsEveryFrame_(options.drawsEveryFrame),
      clockOffsetMs_(DeviceClock::toMs(kFirstDay)) {
    const auto appDir = findApplicationFolder();
    if (!appDir) {
        throw std::runtime_error("the pictures and sounds are missing; build the target \"assets\"");
    }
    Consts::appDir = *appDir;
    Consts::isDebug = true;
    data_ = temporaryData_ ? makeTemporaryFolder() : options.data;
    DeviceStore::setFolder(data_);
    // Writing to a connection that the other end has closed then returns an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    DeviceClock::setSource([this] { return nowMs(); });
    Random::seed(options.seed);
    if (options.server.empty()) {
        restartServer();
        firstServerUrl_ = server_->url();
        NetSettings::useLocalServer(firstServerUrl_);
    } else {
        NetSettings::useRemoteServer(options.server);
    }
    observeErrors([this](std::string_view message) { errors_.emplace_back(message); });
    // Must be in place before the game starts, so that the requests of the start-up pass through
    // carry as well.
    Http::setTransport(
        [this](const HttpRequest& request, HttpCallback callback) { carry(request, std::move(callback)); });
    Runtime::setUrlOpener([](const std::string&) { return true; });
    assets().unpackWhileLoading = options.drawsEveryFrame;
    Stage::get().screenSize = Window::screenSizeFor(size_);

    ironOathForMobile::getInstance().start({});
    stepUntil(TipUtil::isInit, "the end of the start-up");
}

// The clock source, the error observer and the transport capture this object, so they are unset
// here, after the requests under way have ended. The server goes before its data folder is
// removed.
Harness::~Harness() {
    Http::wait(kLongestAnswer);
    server_.reset();
    observeErrors({});
    Http::setTransport({});
    DeviceClock::setSource({});
    if (std::error_code ignored; temporaryData_) {
        std::filesystem::remove_all(data_, ignored);
    }
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Http::wait(kLongestAnswer);
        assets().waitForLoad();
        // The list is emptied before the calls, because a callback may make a request that adds to
        // it. Such an addition waits for the next frame.
        for (const auto& deliver : std::exchange(due_, {})) {
            deliver();
        }
        const auto start = std::chrono::steady_clock::now();
        Runtime::step();
        const auto stepped = std::chrono::steady_clock::now();
        lastStepMs_ = std::chrono::duration<double, std::milli>(stepped - start).count();
        if (drawsEveryFrame_) {
            lastDrawCalls_ = window().draw();
            window().finish();
            lastDrawMs_ =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stepped).count();
        }
        // Computed from the total frame count, so rounding does not build up: at 30 frames a
        // second, frames 1, 2 and 3 would give 33, 66 and 100 ms.
        playedMs_ = AnimationClock::frame() * 1000 / kFramesPerSecond;
    }
}

// The condition is asked before each step, so one that already holds costs no frame. With a limit
// of 600 it is asked once more after the 600th step before this throws.
void Harness::stepUntil(const std::function<bool()>& condition, std::string_view what, int mostFrames) {
    for (int frames = 0; !condition(); ++frames) {
        if (frames == mostFrames) {
            throw std::runtime_error(fmt::format("waited {} frames for {} in \"{}\"", frames, what, world()));
        }
        step();
    }
}

void Harness::waitForWorld(std::string_view key) {
    stepUntil([key] { return world() == key; }, fmt::format("the world \"{}\"", key));
}

void Harness::waitFor(std::string_view nameOrLabel) {
    stepUntil([&] { return find(nameOrLabel) != nullptr; }, fmt::format("\"{}\"", nameOrLabel));
}

void Harness::touch(int id, TouchPhase phase, Point at) {
    Runtime::guarded([&] { Stage::get().sendTouch(id, phase, GameEngine::_instance->localToGlobal(at)); });
}

void Harness::tap(Point at) {
    // With zero frames the loop in drag is skipped, so there is no move and no division by zero.
    drag(at, at, 0);
}

void Harness::press(std::string_view nameOrLabel) {
    const Node* node = find(nameOrLabel);
    if (!node) {
        throw std::runtime_error(fmt::format("there is no \"{}\" to press in \"{}\"", nameOrLabel, world()));
    }
    tap(*node);
}

void Harness::drag(Point from, Point to, int frames) {
    touch(kTapFinger, TouchPhase::Began, from);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        // Runs from 1/frames to exactly 1: going from x = 0 to 60 in 6 frames touches 10, 20 and
        // so on to 60.
        const double share = static_cast<double>(frame) / frames;
        touch(kTapFinger, TouchPhase::Moved,
              {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
        step();
    }
    touch(kTapFinger, TouchPhase::Ended, to);
    step();
}

void Harness::key(int code, bool down) {
    Runtime::guarded([&] { Stage::get().sendKey({code}, down); });
}

bool Harness::canType() {
    return Stage::get().focus() != nullptr;
}

void Harness::type(std::string_view text) {
    if (!canType()) {
        throw std::runtime_error("no text input has the keys");
    }
    Stage::get().sendText(text);
}

void Harness::back() {
    Runtime::guarded([] { Runtime::backKey.emit(); });
}

void Harness::advanceClock(double seconds) {
    clockOffsetMs_ += std::llround(seconds * 1000);
}

std::vector<Node*> Harness::visibleNodes() const {
    std::vector<Node*> nodes;
    collectVisible(*GameEngine::_instance, nodes);
    return nodes;
}

Node* Harness::find(std::string_view nameOrLabel) const {
    std::vector<Node*> nodes = visibleNodes();
    std::erase_if(nodes,
                  [&](const Node* node) { return node->name != nameOrLabel && textOf(node) != nameOrLabel; });
    // Unreachable nodes move to the front and both groups keep their drawing order, so the last is
    // the topmost reachable one, or the topmost of all if none is. If only A and C of A, B, C, D
    // are reachable, the order becomes B, D, A, C and C is returned.
    std::ranges::stable_partition(nodes, [](const Node* node) { return !isReachable(*node); });
    return nodes.empty() ? nullptr : nodes.back();
}

bool Harness::sees(std::string_view part) const {
    return std::ranges::any_of(visibleNodes(),
                               [part](const Node* node) { return textOf(node).find(part) != part.npos; });
}

bool Harness::isReachable(const Node& node) {
    const Node* hit = Stage::get().hitTest(node.getBounds(nullptr).centre());
    return hit &&
           (hit->isWithin(node) || node.isWithin(*hit) || (!node.touchable && hit->isWithin(*node.parent())));
}

// Uses the same coordinates that touch converts from, so a centre taken from here can be tapped
// directly.
Rect Harness::boundsOf(const Node& node) {
    return node.getBounds(GameEngine::_instance);
}

std::string Harness::world() {
    return ChangeWorld::runningKey();
}

Window& Harness::window() {
    if (!window_) {
        window_ = std::make_unique<Window>(WindowOptions{.size = size_, .offscreen = true});
    }
    return *window_;
}

void Harness::shot(const std::filesystem::path& file) {
    window().screenshot(file);
}

void Harness::holdAnswers(std::string path) {
    heldPath_ = std::move(path);
}

void Harness::releaseAnswers(bool reversed) {
    // Comes before the path is cleared, so that answers still on their way join the held ones. All
    // of them are then delivered by the next step, not here.
    Http::wait(kLongestAnswer);
    Http::poll();
    heldPath_.reset();
    if (reversed) {
        std::ranges::reverse(held_);
    }
    std::ranges::move(std::exchange(held_, {}), std::back_inserter(due_));
}

void Harness::failRequests(std::string path, HttpResult answer) {
    failedPath_ = std::move(path);
    failure_ = std::move(answer);
}

void Harness::loseAnswers(std::string path, int count, HttpResult instead) {
    lostPath_ = std::move(path);
    answersToLose_ = count;
    lostAnswer_ = std::move(instead);
}

void Harness::restartServer() {
    Http::wait(kLongestAnswer);
    // The old server is destroyed first; assigning the new one alone would construct it while the
    // old still had the same data folder.
    server_.reset();
    server_ = std::make_unique<server::LocalServer>(data_, [this] { return nowMs(); });
}

void Harness::carry(const HttpRequest& request, HttpCallback callback) {
    requests_.push_back(request.url);
    if (matches(failedPath_, request)) {
        // Queued for the next step, so the callback does not run inside the call that makes the
        // request. The answer is copied, so a later failRequests does not change it.
        due_.push_back([callback, answer = failure_] { callback(answer); });
        return;
    }
    HttpRequest routed = request;
    // The game keeps using the first URL, so its prefix is swapped for the current server's and
    // the rest of the URL is kept. With a remote server there is nothing to swap.
    if (server_ && routed.url.starts_with(firstServerUrl_)) {
        routed.url.replace(0, firstServerUrl_.size(), server_->url());
    }
    // Loss is decided when the request is sent, holding when its answer arrives. With a count of
    // 2, the first two matching requests lose their answers and the third gets its own.
    const bool lost = matches(lostPath_, request) && answersToLose_ > 0;
    answersToLose_ -= lost ? 1 : 0;
    Http::overNetwork(routed, [this, request, callback, lost](const HttpResult& answer) {
        if (lost) {
            callback(lostAnswer_);
        } else if (matches(heldPath_, request)) {
            held_.push_back([callback, answer] { callback(answer); });
        } else {
            callback(answer);
        }
    });
    // One at a time, so that the server sees requests in the order in which they were made.
    Http::wait(kLongestAnswer);
}

void Harness::quit() {
    Runtime::closeRequested.emit();
    // Held answers still count as pending, so with two of them held the wait ends at 2, not at 0.
    stepUntil([this] { return Http::pending() == static_cast<int>(held_.size()); }, "the last save");
}

} // namespace iron::drive
