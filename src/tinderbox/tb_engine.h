#pragma once

#include "tinderbox/tb_world.h"

namespace iron {

enum class EngineEvent { PAUSED, UNPAUSED };

/// The root object: steps the current world once a frame, and switches worlds at the end of the step.
class TBEngine : public Container {
public:
    TBEngine();
    ~TBEngine() override;

    Signal<EngineEvent> pauseChanged;

    /// Goes on the stage, runs `init` and starts stepping.
    void start();
    bool paused() const { return paused_; }
    void setPaused(bool value);

    virtual void init() {}
    virtual void update();

private:
    void switchWorld();

    bool paused_ = false;
};

} // namespace iron
