#pragma once

// The traps of the fifth dungeon.

#include "platform/display.h"
#include "tinderbox/tb_entity.h"

namespace iron {

class BaseWorld;

/// A row of logs, for show.
class fb5wood final : public TBEntity {
public:
    fb5wood();

    void added() override;
};

/// Spikes that shoot out every 41 frames, and throw the hero the way they point.
class SpikeTrap : public TBEntity {
public:
    void added() override;
    void update() override;

protected:
    struct Kind {
        std::string_view frames;
        Point secondSpike;
        Rect hitBox;
        double Node::*axis; ///< The spikes shoot toward its lower values.
        double shove;
    };

    explicit SpikeTrap(const Kind& kind);

private:
    void startClips();

    Kind kind_;
    std::array<Ptr<Clip>, 2> clips_;
    Ptr<Quad> hitQuad_;
    int timer_ = 0;
    bool isSweeping_ = false;
    bool hasHit_ = false;
};

/// Spikes that point up.
class fb5stakes final : public SpikeTrap {
public:
    fb5stakes();
};

/// Spikes that point left.
class fb5stakes1 final : public SpikeTrap {
public:
    fb5stakes1();
};

/// An arrow that waits above the view, flies down to the left, sticks in the ground and goes back.
class fb5arrow final : public TBEntity {
public:
    explicit fb5arrow(Point restPoint);

    /// Moves the arrow and its rest point sideways.
    void relocate(double newX) { x = restPoint_.x = newX; }

    void added() override;
    void update() override;

private:
    void fly();
    void rise();
    void reload();

    Point restPoint_;
    Ptr<Clip> clip_;
    Ptr<Quad> hitQuad_;
    double xSpeed_ = 0;
    double gravity_ = 0;
    double fallSpeed_ = 0;
    int timer_ = 0;
    bool isStuck_ = false;
};

/// Sets the traps of each screen when the camera first gets there. One serves one play of the dungeon.
class TrapSetter {
public:
    /// `lift` is the stage's, as in `StageLayout`.
    void update(BaseWorld& stage, int screen, double lift);

private:
    std::vector<Ptr<fb5arrow>> arrows_;
    int screensSet_ = 1;
};

} // namespace iron
