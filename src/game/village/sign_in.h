#pragma once

#include "game/bag/hero_screen.h"

namespace iron {

class BaseGoods;
class Myscroll;

/// The month's sign-in calendar and its gifts. The village counts the days; this only shows them.
class Signdo final : public TBEntity {
public:
    Signdo();

    void update() override;

private:
    struct Gift {
        Ptr<BaseGoods> goods;
        Ptr<Node> glow;
        Ptr<Node> stamp;
    };

    void addDay(Container& calendar, int day);
    void addGift(Container& calendar, int index, Ptr<BaseGoods> goods);
    void IsCanlinqu();
    void Linqu();

    std::vector<Gift> giftarr_;
    Ptr<Myscroll> myscroll_;
    Ptr<Button> linqubtn_;
};

class WorldSign final : public PanelWorld {
    Ptr<TBEntity> makePanel() override { return make<Signdo>(); }
};

} // namespace iron
