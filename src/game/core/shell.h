#pragma once

#include "platform/geometry.h"
#include "platform/signal.h"
#include "platform/singleton.h"

#include <string>

namespace iron {

class GameEngine;

/// The application shell: start-up, the back key, the background, and the way out.
class ironOathForMobile : public Singleton<ironOathForMobile>, private Owner {
public:
    /// The screen in pixels. Layout wants `Consts::viewWidth` and `Consts::viewHeight`.
    static inline Rect screenSize{0, 0, 960, 640};

    /// The game is about to save because it is closing or going to the background: the last moment to hand
    /// over what has been paid for.
    static inline Signal<> leaving;

    /// Queues the start-up assets and puts the engine on the stage.
    void start(const std::string& analyticsKey);
    /// Saves the character, if there is one, and ends the program.
    static void Sureback();
    /// Registers the heroes' skeletons, once the start-up assets are there.
    static void loadCompletHandler();

private:
    void askToExit();
    void withdrawExitQuestion();
    void Nowant();
    void goToBackground();
    void returnToForeground();

    Ptr<GameEngine> engine_;
    bool waitHidden_ = false; ///< The spinner made way for the exit question and its wait is still open.
    bool mutedForBackground_ = false;
};

} // namespace iron
