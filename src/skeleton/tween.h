#pragma once

#include "skeleton/process_base.h"

namespace iron::skeleton {

class Bone;

/// Plays one bone's key frames.
class Tween final : public ProcessBase {
public:
    explicit Tween(Bone& bone) : bone_(bone) {}

    /// The pose of this frame: offsets from the rest pose, and the absolute scale.
    Transform node;

    void play(const MovementBoneData& keys, const Timing& timing);

    /// Easing 1 slows down, -1 speeds up, 2 does both.
    static double getEaseValue(double position, double easing);

private:
    void updateHandler() override;
    void endPhase();
    void restartSearch();
    void headFor(const FrameData& key);
    void setBetween(const Transform& from, const Transform& to);
    void tweenNodeTo(double position, Transform& target) const;
    void enterSegmentAt(double time, bool render);
    double updateFrameData(double playPosition, bool render);

    Bone& bone_;
    const MovementBoneData* keys_ = nullptr;
    Transform from_;
    Transform between_;
    double frameTweenEasing_ = kNoEasing;
    const FrameData* currentKeyFrame_ = nullptr; ///< Reached in this step, still to be shown.
    const FrameData* nextKeyFrame_ = nullptr;
    bool isTweenKeyFrame_ = false; ///< The way to `nextKeyFrame_` began in this step.

    // The key-frame search, in authoring frames.
    double duration_ = 0;
    double totalDuration_ = 0;
    double betweenDuration_ = 0;
    std::size_t toIndex_ = 0;
};

} // namespace iron::skeleton
