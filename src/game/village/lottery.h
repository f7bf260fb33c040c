#pragma once

#include "game/bag/hero_screen.h"
#include "game/village/lottery_rules.h"

namespace iron {

class BaseGoods;

/// The lottery wheel: ten prizes on a ring, a draw for gold and prestige, and a new ten after each.
class Lotterypaneldo final : public TBEntity {
public:
    Lotterypaneldo();

    void update() override;
    void removed() override;

private:
    void addBalances(Container& window);
    void addWheel(Container& window);
    void addLights(Container& wheel);
    void Goodsdisplay();
    void updategoldtxt();
    void highlight(int slot);
    void Zhuandong();
    void endSpin();
    void grantPrize();

    std::array<Ptr<Image>, kWheelSlots> frames_;
    std::vector<Ptr<Clip>> lights_;
    Ptr<Container> prizes_;
    Ptr<Button> cjbtn_;
    Ptr<TextField> prestigetxt_;
    Ptr<TextField> goldtxt_;
    Ptr<TextField> tickettxt_;
    Ptr<TextField> needtxt_;

    int remnum_ = 0; ///< The highlighted slot.
    std::optional<WheelSpin> spin_;
    Ptr<BaseGoods> prize_; ///< Of the last draw.
    bool prizeOwed_ = false;
    int pauseFramesLeft_ = 0;
};

class WorldLottery final : public PanelWorld {
    Ptr<TBEntity> makePanel() override { return make<Lotterypaneldo>(); }
};

} // namespace iron
