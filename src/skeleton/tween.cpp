/*
 * Works out a bone's pose for each step from its key frames. play sets up a blend from the present
 * pose to the first one of the movement; updateHandler eases that lead-in, and endPhase hands over
 * to the key frames. There updateFrameData finds the two keys around the current time and turns
 * the percentage into the eased way between them. from_ and between_ hold the blend in use, which
 * tweenNodeTo writes into node. The keys are held by pointer, so they must outlive the playing.
 */
#include "skeleton/tween.h"

#include "platform/numbers.h"
#include "skeleton/armature.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace iron::skeleton {

using std::numbers::pi;

// Halfway, easing 1 gives sin(45°) = 0.707 and -1 gives 1 - cos(45°) = 0.293. At a quarter, easing
// 2 gives 0.5 * (1 - 0.707) = 0.146.
double Tween::getEaseValue(double position, double easing) {
    if (easing > 1) {
        position = 0.5 * (1 - std::cos(position * pi));
        easing -= 1;
    } else if (easing > 0) {
        position = std::sin(position * pi / 2);
    } else if (easing < 0) {
        position = 1 - std::cos(position * pi / 2);
        easing = -easing;
    }
    return position * easing + (1 - easing);
}

void Tween::play(const MovementBoneData& keys, const Timing& timing) {
    keys_ = &keys;
    currentKeyFrame_ = nextKeyFrame_ = nullptr;
    isTweenKeyFrame_ = false;
    start(timing, keys.frames.size() == 1);
    restartSearch();

    if (phase_ == Phase::Single) {
        frameTweenEasing_ = 1;
    } else {
        // A loop needs the last key's full time to blend back to the first. Otherwise the end is
        // one frame earlier: keys of 5, 5 and 1 end at 10, where the last key begins.
        duration_ = static_cast<double>(timing.loop ? keys.duration : keys.duration - 1);
        durationTween_ = toInt(timing.durationTween * keys.scale);
    }
    if (phase_ == Phase::ListLoopStart && keys.delay != 0) {
        // A delayed loop is entered midway, so the lead-in aims at the blended pose found there.
        // This lookup announces no key frame, and endPhase restarts the search that it moved on.
        Transform firstPose;
        tweenNodeTo(updateFrameData(1 - keys.delay, false), firstPose);
        setBetween(node, firstPose);
        return;
    }
    headFor(keys.frames.front());
    setBetween(node, keys.frames.front());
}

void Tween::updateHandler() {
    if (currentPercent_ >= 1)
        endPhase();
    else if (phase_ != Phase::List && phase_ != Phase::Looping)
        currentPercent_ = std::sin(currentPercent_ * pi / 2);

    // Asked again because endPhase may just have moved on to the key frames. From here the
    // percentage is the way between two keys, not through the movement.
    if (phase_ == Phase::List || phase_ == Phase::Looping)
        currentPercent_ = updateFrameData(currentPercent_, true);

    if (!std::isnan(frameTweenEasing_))
        tweenNodeTo(currentPercent_, node);
    else if (currentKeyFrame_)
        tweenNodeTo(0, node);

    if (const FrameData* reached = std::exchange(currentKeyFrame_, nullptr))
        bone_.renderKeyFrame(*reached);
    // A hidden key takes the display away as soon as the way to it begins, not on arrival.
    if (std::exchange(isTweenKeyFrame_, false) && nextKeyFrame_ && nextKeyFrame_->hide)
        bone_.recycleDisplay();
}

void Tween::endPhase() {
    switch (phase_) {
    case Phase::Single:
        currentKeyFrame_ = nextKeyFrame_;
        [[fallthrough]];
    case Phase::List:
        currentPercent_ = 1;
        isComplete = true;
        return;
    case Phase::ListStart:
        phase_ = Phase::List;
        // Carries the overshoot on: 1.2 of a 10-frame lead-in is 2 frames over, or 0.05 of a
        // 40-frame movement. totalFrames_ must keep the old length until this is done.
        currentPercent_ =
            durationTween_ <= 0 ? 1 : std::min(1.0, (currentPercent_ - 1) * totalFrames_ / durationTween_);
        isComplete = currentPercent_ >= 1;
        totalFrames_ = durationTween_;
        return;
    case Phase::ListLoopStart:
        phase_ = Phase::Looping;
        totalFrames_ = std::max(durationTween_, 1);
        if (keys_->delay != 0) {
            currentFrame = (1 - keys_->delay) * totalFrames_;
            // With a delay of -0.75, 1 becomes 2.75, and the remainder taken below is 0.75, the
            // place that play aimed at.
            currentPercent_ += 1 - keys_->delay;
        }
        [[fallthrough]];
    case Phase::Looping:
        currentPercent_ = std::fmod(currentPercent_, 1);
        restartSearch();
        return;
    }
}

void Tween::restartSearch() {
    // With both totals at 0, a time of 0 or more lies outside the segment, so the next lookup
    // enters at the first key.
    totalDuration_ = betweenDuration_ = 0;
    toIndex_ = 0;
}

void Tween::headFor(const FrameData& key) {
    nextKeyFrame_ = &key;
    isTweenKeyFrame_ = true;
}

void Tween::setBetween(const Transform& from, const Transform& to) {
    from_ = from;
    between_.subtract(from, to);
}

void Tween::tweenNodeTo(double position, Transform& target) const {
    target.x = from_.x + position * between_.x;
    target.y = from_.y + position * between_.y;
    target.scaleX = from_.scaleX + position * between_.scaleX;
    target.scaleY = from_.scaleY + position * between_.scaleY;
    target.skewX = from_.skewX + position * between_.skewX;
    target.skewY = from_.skewY + position * between_.skewY;
}

void Tween::enterSegmentAt(double time, bool render) {
    const FrameData* first = nullptr;
    // The total runs on past the last key, so a position above 1 goes round again. With keys of 5,
    // 10 and 5, time 7 passes 5 and stops at 15, in the second key.
    do {
        first = &keys_->frames[toIndex_];
        betweenDuration_ = first->duration;
        totalDuration_ += betweenDuration_;
        toIndex_ = (toIndex_ + 1) % keys_->frames.size();
    } while (time >= totalDuration_);

    // In a movement that ends, the last key blends into itself instead of back to the first, and
    // no new key is headed for.
    const bool holdsLastPose = phase_ == Phase::List && toIndex_ == 0;
    const FrameData& second = holdsLastPose ? *first : keys_->frames[toIndex_];
    frameTweenEasing_ = first->tweenEasing;
    if (render) {
        currentKeyFrame_ = nextKeyFrame_;
        if (!holdsLastPose)
            headFor(second);
    }
    setBetween(*first, second);
}

double Tween::updateFrameData(double playPosition, bool render) {
    const double time = duration_ * playPosition;
    if (time <= totalDuration_ - betweenDuration_ || time > totalDuration_)
        enterSegmentAt(time, render);

    // Time 7 in the segment from 5 to 15 gives 1 - 8 / 10 = 0.2.
    const double position = 1 - (totalDuration_ - time) / betweenDuration_;
    if (std::isnan(frameTweenEasing_))
        return position;
    const double easing = std::isnan(tweenEasing_) ? frameTweenEasing_ : tweenEasing_;
    return easing == 0 ? position : getEaseValue(position, easing);
}

} // namespace iron::skeleton
