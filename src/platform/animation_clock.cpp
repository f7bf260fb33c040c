/*
 * Counts game frames and drives what depends on them. Each advance first runs the delayed calls
 * that are due, then moves every object that was on the clock when the loop began. Both may add or
 * remove objects on the way, so removal only blanks a slot, and the blanks are swept out at the
 * end of the frame.
 */
#include "platform/animation_clock.h"

#include "platform/numbers.h"
#include "platform/runtime.h"

#include <algorithm>
#include <map>
#include <vector>

namespace iron {
namespace {

struct ClockState {
    std::int64_t frame = 0;
    std::vector<Animatable*> objects; ///< Null where one has left since the last frame.
    // Sorted by due frame; calls due in the same frame run in the order they were made.
    std::multimap<std::int64_t, std::function<void()>> calls;
};

ClockState& state() {
    return lastingState<ClockState>();
}

} // namespace

Animatable::~Animatable() {
    AnimationClock::remove(*this);
}

void AnimationClock::add(Animatable& object) {
    if (!std::exchange(object.onClock_, true)) {
        state().objects.push_back(&object);
    }
}

// Blanks the slot instead of erasing it, since advance may be walking the list by index and would
// otherwise skip an object.
void AnimationClock::remove(Animatable& object) {
    if (std::exchange(object.onClock_, false)) {
        *std::ranges::find(state().objects, &object) = nullptr;
    }
}

void AnimationClock::delayCall(const Owner& owner, double seconds, std::function<void()> call) {
    constexpr double kRounding = 1e-9; // 0.1 s is three frames, not four.
    // Rounds up to whole frames: 0.04 s is 1.2 frames and becomes 2. The minimum of 1 puts a call
    // made from within a delayed call into a later frame, so the loop in advance comes to an end.
    const int frames = std::max(1, toInt(std::ceil(seconds * kFramesPerSecond - kRounding)));
    state().calls.emplace(frame() + frames, owner.guard(std::move(call)));
}

void AnimationClock::startTimer(const Owner& owner, double milliseconds, std::function<void()> call) {
    delayCall(owner, milliseconds / 1000, std::move(call));
}

std::int64_t AnimationClock::frame() {
    return state().frame;
}

void AnimationClock::advance() {
    auto& [now, objects, calls] = state();
    ++now;
    while (!calls.empty() && calls.begin()->first <= now) {
        // Taken out of the map before it runs, so the call is free to schedule others.
        Runtime::guarded(calls.extract(calls.begin()).mapped());
    }
    // By index: whatever joins meanwhile starts in the next frame.
    for (std::size_t i = 0, count = objects.size(); i < count; ++i) {
        if (objects[i]) {
            objects[i]->advanceFrame();
        }
    }
    std::erase(objects, nullptr);
}

} // namespace iron
