/*
 * Runs the program's frames and holds its process-wide state: whether it is in the foreground,
 * whether it has been asked to end, and what opens web addresses. The loads, the clock and the
 * stage's listeners each run in a guard of their own, so that a standard exception in one still
 * lets the next run.
 */
#include "platform/runtime.h"

#include "platform/animation_clock.h"
#include "platform/asset_manager.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/stage.h"

#include <SDL.h>

namespace iron {
namespace {

bool foregroundNow = true;
bool exitAsked = false;
std::function<bool(const std::string&)> urlOpener;

} // namespace

void Runtime::step() {
    Http::poll();
    if (foregroundNow && !exitAsked) {
        guarded([] { assets().poll(); });
        guarded(AnimationClock::advance);
        guarded([] { Stage::get().enterFrame.emit(); });
    }
    releaseDroppedObjects();
}

void Runtime::setForeground(bool foreground) {
    // The new state is stored before the comparison, so listeners already see it through
    // inForeground().
    if (std::exchange(foregroundNow, foreground) == foreground) {
        return;
    }
    guarded([foreground] {
        Stage::get().cancelTouches();
        (foreground ? activated : deactivated).emit();
    });
}

bool Runtime::inForeground() {
    return foregroundNow;
}

void Runtime::exit() {
    exitAsked = true;
}

bool Runtime::exiting() {
    return exitAsked;
}

bool Runtime::openUrl(const std::string& url) {
    // The byte is unsigned so that UTF-8 bytes above 0x7F do not compare as negative and count as
    // blanks.
    const bool plain = std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
    if (!plain || !(url.starts_with("http://") || url.starts_with("https://"))) {
        return false;
    }
    return urlOpener ? urlOpener(url) : SDL_OpenURL(url.c_str()) == 0;
}

void Runtime::setUrlOpener(std::function<bool(const std::string&)> opener) {
    urlOpener = std::move(opener);
}

void Runtime::guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        logError(error.what());
    }
}

} // namespace iron
