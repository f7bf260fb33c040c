#pragma once

#include "platform/signal.h"

#include <string>

namespace iron {

/// The running application: its frames, its coming and going, and its end.
class Runtime {
public:
    static inline Signal<> activated;
    static inline Signal<> deactivated;
    static inline Signal<> backKey;
    /// The window is being closed, or the system wants the program to end.
    static inline Signal<> closeRequested;

    /// One frame: answers, loads, timers, the animation clock, the stage's listeners, and then the release of
    /// what was dropped. In the background only answers are delivered.
    static void step();

    /// Reports real transitions only.
    static void setForeground(bool foreground);
    static bool inForeground();

    /// The main loop ends after this frame, once the requests under way have been answered.
    static void exit();
    static bool exiting();

    /// Opens an http or https address in the browser; refuses any other.
    static bool openUrl(const std::string& url);
    /// Replaces the browser, for a run without a desktop.
    static void setUrlOpener(std::function<bool(const std::string&)> opener);

    /// Runs `work`, logging what it throws: one bad frame must not end the game before it has saved.
    static void guarded(const std::function<void()>& work);
};

} // namespace iron
