#pragma once

#include "game/hero/strikes.h"
#include "platform/image.h"

namespace iron {

/// A bomb that keeps falling on the arena at random places, and hurts both heroes alike.
class PKBomb final : public TBEntity {
public:
    PKBomb();

    void added() override;
    void update() override;

private:
    void drop();
    void hitHero();

    Ptr<Clip> mc_;
    Ptr<Quad> hitQuad_;
    HitList remHitArr_;
    int timer_ = 0; ///< Frames waited for the next drop.
};

} // namespace iron
