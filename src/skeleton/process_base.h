#pragma once

#include "skeleton/skeleton_data.h"

namespace iron::skeleton {

/// How a movement is played.
struct Timing {
    int durationTo = 0;
    int durationTween = 0;
    bool loop = false;
    double easing = kNoEasing;
};

/// The clock of an armature's controller and of each bone's tween: first a transition into the
/// movement, then one play or endless plays.
class ProcessBase {
public:
    virtual ~ProcessBase() = default;

    bool isPause = false;
    bool isComplete = true;
    /// Frames into the transition, then into the play; 0 once complete.
    double currentFrame = 0;

    double scale() const { return scale_; }
    virtual void setScale(double framesPerStep) { scale_ = framesPerStep; }
    virtual void pause() { isPause = true; }
    virtual void resume() { isPause = false; }
    virtual void stop();
    void update();

protected:
    enum class Phase { Single, ListStart, ListLoopStart, List, Looping };

    void start(const Timing& timing, bool singlePose);
    virtual void updateHandler() = 0;

    Phase phase_ = Phase::Looping;
    int totalFrames_ = 0;
    int durationTween_ = 0;
    double currentPercent_ = 0;
    double tweenEasing_ = kNoEasing;

private:
    double scale_ = 1;
};

} // namespace iron::skeleton
