/*
 * Drives an armature through one movement at a time: play() settles the timing, starts this clock
 * and gives each named bone's tween its own keys. The clock and the tweens run apart, so setScale,
 * pause, resume and stop pass the same change on to the tweens to keep them in step. When a phase
 * has run out, updateHandler() picks the next one and tells the armature's callback.
 */
#include "skeleton/animation.h"

#include "skeleton/armature.h"

#include <cmath>

namespace iron::skeleton {

void Animation::setData(const AnimationData* animationData) {
    if (!animationData)
        return;
    stop();
    animationData_ = animationData;
    movementList.clear();
    for (const auto& [name, movement] : animationData->datas)
        movementList.push_back(name);
}

void Animation::play(const std::string& movementName, int durationTo, int durationTween,
                     std::optional<bool> loop, double easing) {
    const MovementData* movement = animationData_ ? animationData_->getData(movementName) : nullptr;
    if (!movement)
        return;
    movementID = movementName;
    // A negative duration falls back to the movement's own, so 0 really asks for no frames. The
    // easing needs isnan because NaN equals nothing, not even itself.
    const Timing timing{.durationTo = durationTo < 0 ? movement->durationTo : durationTo,
                        .durationTween = durationTween < 0 ? movement->durationTween : durationTween,
                        .loop = loop.value_or(movement->loop),
                        .easing = std::isnan(easing) ? movement->tweenEasing : easing};
    start(timing, movement->duration == 1);
    for (const auto& [name, bone] : armature_.bones_) {
        if (const MovementBoneData* keys = movement->getData(name)) {
            bone->tween.play(*keys, timing);
        } else {
            // A bone without keys in this movement is hidden; otherwise it would keep its picture
            // from the movement before.
            bone->recycleDisplay();
            bone->tween.stop();
        }
    }
}

void Animation::setScale(double framesPerStep) {
    ProcessBase::setScale(framesPerStep);
    for (const auto& [name, bone] : armature_.bones_)
        bone->tween.setScale(framesPerStep);
}

void Animation::pause() {
    ProcessBase::pause();
    for (const auto& [name, bone] : armature_.bones_)
        bone->tween.pause();
}

void Animation::resume() {
    ProcessBase::resume();
    for (const auto& [name, bone] : armature_.bones_)
        bone->tween.resume();
}

void Animation::stop() {
    ProcessBase::stop();
    for (const auto& [name, bone] : armature_.bones_)
        bone->tween.stop();
}

void Animation::updateHandler() {
    if (currentPercent_ < 1)
        return;
    switch (phase_) {
    case Phase::ListStart:
        // With a transition of 4 frames and a play of 6, a first step of 12 gives a percent of 3:
        // (3 - 1) * 4 = 8 frames lie past the transition, so the movement completes without a
        // "start".
        phase_ = Phase::List;
        // A fast clock may overshoot the transition by the whole play.
        if ((currentPercent_ - 1) * totalFrames_ >= durationTween_ && currentPercent_ > 1)
            return complete();
        totalFrames_ = durationTween_;
        return announce("start");
    case Phase::List:
    case Phase::Single:
        return complete();
    case Phase::ListLoopStart:
        phase_ = Phase::Looping;
        totalFrames_ = durationTween_;
        return announce("start");
    case Phase::Looping:
        return announce("loopComplete");
    }
}

void Animation::complete() {
    // Set before the callback runs, so that a play() called from there is not ended again.
    isComplete = true;
    announce("complete");
}

void Animation::announce(const std::string& type) {
    if (armature_.armatureEventCallback)
        armature_.armatureEventCallback(type, movementID);
}

} // namespace iron::skeleton
