/*
 * Counts frames within the current phase and hands each step to updateHandler(), where the
 * subclass decides what follows a finished phase.
 */
#include "skeleton/process_base.h"

#include <cmath>

namespace iron::skeleton {

void ProcessBase::start(const Timing& timing, bool singlePose) {
    isComplete = false;
    isPause = false;
    currentFrame = 0;
    totalFrames_ = timing.durationTo;
    durationTween_ = timing.durationTween;
    tweenEasing_ = timing.easing;
    if (singlePose)
        phase_ = Phase::Single;
    else
        phase_ = timing.loop ? Phase::ListLoopStart : Phase::ListStart;
}

void ProcessBase::stop() {
    isComplete = true;
    currentFrame = 0;
}

void ProcessBase::update() {
    if (isComplete || isPause)
        return;
    // A phase without length still ends on this update: at scale 1 the percent becomes 2 and the
    // remainder 0.
    if (totalFrames_ <= 0)
        currentFrame = totalFrames_ = 1;
    currentFrame += scale_;
    // Taken before the wrap, so the handler sees the overshoot: frame 6 of 5 gives 1.2, and frame
    // 1 carries over.
    currentPercent_ = currentFrame / totalFrames_;
    currentFrame = std::fmod(currentFrame, totalFrames_);
    updateHandler();
}

} // namespace iron::skeleton
