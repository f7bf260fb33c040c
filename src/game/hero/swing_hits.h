#pragma once

#include "game/hero/strikes.h"

namespace iron {

/// Deals the blows of a hero's swings, and remembers whom the running swing has hit.
class SwingHits {
public:
    explicit SwingHits(BaseHeroEntity& hero);

    /// Once a frame, after the hero has moved.
    void update();
    /// A swing has run to its end. One that is cut short leaves its count and its targets to the next.
    void endSwing();
    void forgetTargets() { remAtt_.clear(); }

private:
    void plainSwing(Target kind, const Node& weapon);
    void flurry(Target kind, const Node& weapon, int everyFrames, int heavyFrame);
    void groundSlam(Target kind);
    [[nodiscard]] double force(double attackFactor) const;
    void deal(TBEntity& target, Target kind, const Blow& blow);

    BaseHeroEntity& hero_;
    Ptr<Node> attack3Quad_; ///< Zhang Fei only: where his fourth swing lands.
    HitList remAtt_;
    int attTimer_ = 0; ///< Frames of the fourth swing so far.
};

} // namespace iron
