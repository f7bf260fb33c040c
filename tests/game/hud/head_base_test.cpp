/*
 * Checks the display around the hero: the combo counter, the portrait and the fold-out drawer. The
 * cases change hero data or press buttons, step the yard and look up the shown pieces by name.
 */
#include "game/hud/head_panel.h"
#include "game/levelflow/stage_counters.h"
#include "support/yard.h"

namespace iron {
namespace {

TEST(Hud, CountsAComboAndKeepsTheBest) {
    Yard yard(kRoleLiu);
    HeadBase::getInstance().countHit();
    EXPECT_EQ(yard.data().currentAP(), 1.5);
    for (int hit = 2; hit <= 5; ++hit) {
        // A gap of 69 frames keeps the combo alive; the 70th frame without a hit removes the text,
        // as checked below.
        yard.step(69);
        HeadBase::getInstance().countHit();
    }
    yard.step(69);
    EXPECT_EQ(dynamic_cast<TextField&>(*yard.find("combotext")).text, "5");
    yard.step();
    EXPECT_FALSE(yard.find("combotext"));
    // A later combo of one hit must not overwrite the best of 5.
    HeadBase::getInstance().countHit();
    yard.step(70);
    EXPECT_EQ(StageCounters::maxcombonum, 5);
}

TEST(Hud, ThePortraitShowsWoundsUnlessTheAngerIsFull) {
    Yard yard(kRoleZhang); // 200 HP.
    const Clip& head = dynamic_cast<Clip&>(*yard.find("head"));
    // 59 of 200 is 29.5 percent and looks wounded; 60 is exactly 30 and does not.
    yard.data().setCurrentHP(59);
    EXPECT_TRUE(yard.sees("59/200"));
    EXPECT_EQ(head.currentFrame(), HeadPanel::kWounded);
    yard.data().setCurrentHP(60);
    EXPECT_EQ(head.currentFrame(), HeadPanel::kCalm);
    yard.data().setCurrentAP(100);
    // Deep in the wounded range, yet full anger wins.
    yard.data().setCurrentHP(10);
    EXPECT_EQ(head.currentFrame(), HeadPanel::kFurious);
}

TEST(Hud, TheDrawerFoldsUpByItselfOrAtASecondTap) {
    Yard yard(kRoleLiu);
    const auto isOpen = [&yard] { return Yard::boundsOf(*yard.find("btnshop")).width > 1; };
    EXPECT_FALSE(isOpen());
    yard.press("addbtn");
    // Still open after 149 frames and folded by the 155th; six frames also suffice for the folding
    // by hand below.
    yard.step(149);
    EXPECT_TRUE(isOpen());
    yard.step(6);
    EXPECT_FALSE(isOpen());

    for (const bool open : {true, false}) {
        yard.press("addbtn");
        yard.step(6);
        EXPECT_EQ(isOpen(), open);
    }
}

} // namespace
} // namespace iron
