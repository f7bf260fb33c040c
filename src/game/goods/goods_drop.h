#pragma once

#include "tinderbox/tb_entity.h"

namespace iron {

class BaseGoods;

/// Something that falls onto the ground blocks and comes to rest on them, just in front of the hero.
class FallingEntity : public TBEntity {
public:
    static constexpr double kGravity = 2;

    FallingEntity();

    double downSpeed = 0;

    void added() override;

protected:
    /// One frame of the fall.
    void natureDown();
};

/// An item lying in a stage. A hero who touches it takes it; left alone, it vanishes.
class GoodsDrop final : public FallingEntity {
public:
    static constexpr int kLifeFrames = 900;

    explicit GoodsDrop(Ptr<BaseGoods> item);

    /// Drops an item into the current world, with its top left corner at `at`. A null item drops nothing.
    static Ptr<GoodsDrop> drop(Ptr<BaseGoods> item, Point at);

    const Ptr<BaseGoods> goods;
    bool isPickUp = false; ///< Taken; its icon now rises and fades.

    void update() override;

private:
    void rise();
    void hitHero();

    int timer_ = 0;
};

} // namespace iron
