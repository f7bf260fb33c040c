#pragma once

#include "platform/lifetime.h"

#include <cstdint>
#include <functional>

namespace iron {

constexpr int kFramesPerSecond = 30;

/// Something that moves by itself while it is on the animation clock. It leaves the clock when it dies.
class Animatable {
public:
    virtual ~Animatable();
    /// One frame has passed.
    virtual void advanceFrame() = 0;

private:
    friend class AnimationClock;
    bool onClock_ = false;
};

/// Game time: whole frames, standing still while the game is in the background.
class AnimationClock {
public:
    /// Adding what is on the clock already does nothing.
    static void add(Animatable& object);
    static void remove(Animatable& object);
    static bool contains(const Animatable& object) { return object.onClock_; }

    /// Runs `call` once, in the first frame that is at least so far away, unless the owner has ended.
    static void delayCall(const Owner& owner, double seconds, std::function<void()> call);
    static void startTimer(const Owner& owner, double milliseconds, std::function<void()> call);

    /// Frames since the program started.
    static std::int64_t frame();
    /// Runs the calls that are due, then advances everything on the clock by one frame.
    static void advance();
};

} // namespace iron
