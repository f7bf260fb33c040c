/*
 * Feeds touches and key presses to the on-screen controls and reads the outcome in three places:
 * the static flags of ButtonData, the hero's movement state and the nodes drawn over the buttons.
 * Buttons are looked up by node name in the current world, and frames are stepped where an effect
 * needs time to appear. Letting go matters as much as pressing, because a static flag does not
 * vanish with the world that set it.
 */
#include "game/controls/button_data.h"
#include "support/yard.h"

namespace iron {
namespace {

using enum TouchPhase;

// The button must exist in the current world, since the result of find is dereferenced without a
// check.
int stripsOver(Yard& yard, std::string_view button) {
    const Node& whole = *yard.find(button);
    return static_cast<int>(std::ranges::count_if(yard.visibleNodes(), [&whole](const Node* node) {
        return node->isWithin(whole) && node->name.starts_with("shade");
    }));
}

TEST(Pads, TheJoystickWalksRunsAndOutlastsAnotherFinger) {
    Yard yard(kRoleLiu);
    const HeroItemData& state = yard.hero().itemData;
    const Point rest = Yard::centreOf(*yard.find("center"));
    struct Case {
        double offset;
        HeroActivityConsts move;
        bool right;
    };
    yard.touch(1, Began, rest);
    // One finger stays down through all four rows, so each offset is a further move of the same
    // drag. 8 points from the centre still counts as rest, 58 walks and 300 runs, while the sign
    // sets the facing.
    for (const Case each : {Case{8, HeroActivityConsts::REST, true},
                            {-12, HeroActivityConsts::MOVE, false},
                            {58, HeroActivityConsts::MOVE, true},
                            {300, HeroActivityConsts::RUN, true}}) {
        yard.touch(1, Moved, rest + Point{each.offset, 0});
        yard.step(20);
        EXPECT_EQ(state.HeroMove, each.move) << each.offset;
        EXPECT_EQ(state.isRihgt, each.right) << each.offset;
    }

    // Finger 1 still holds the stick from the last row, so the jump must leave isRightDown set
    // until that finger lifts, wherever it does so.
    yard.press("jumpbtn");
    EXPECT_FALSE(yard.hero().isOnGround());
    EXPECT_TRUE(ButtonData::isRightDown);
    yard.touch(1, Ended, {1000, 100});
    EXPECT_FALSE(ButtonData::isRightDown);
    yard.touch(1, Began, {500, 100});
    EXPECT_FALSE(ButtonData::isRightDown) << "a touch elsewhere does not take the stick";
    EXPECT_NEAR(DirectionButton::getInstance().height(), DirectionButton::kHeight, 1e-9);
}

TEST(Pads, TheArrowsRunOnADoubleTapAndLetGoInANewWorld) {
    Yard yard(kRoleLiu);
    DirectionButton::getInstance().setUserSlider(false);
    EXPECT_NEAR(DirectionButton::getInstance().height(), DirectionButton::kHeight, 1e-9);
    yard.step(20);
    yard.press("leftbtn");
    yard.touch(1, Began, Yard::centreOf(*yard.find("leftbtn")));
    yard.step();
    EXPECT_EQ(yard.hero().itemData.HeroMove, HeroActivityConsts::RUN);
    // Finger 1 is still down here and no Ended has been sent, so it is entering the world that
    // must clear the flag.
    yard.enter();
    EXPECT_FALSE(ButtonData::isLeftDown);
}

TEST(Pads, ShadesShowCooldownAndAngerAndKeepTouchesOff) {
    Yard yard(kRoleLiu, 30);
    Consts::selectDifficult = 2;
    yard.hero().skill(SkillSlot::L).level = 1; // 150 frames.
    yard.step();
    EXPECT_EQ(stripsOver(yard, "skillLbtn"), 0);
    yard.holdKey(Key::L);
    yard.step(74);
    // With thirty strips as full cover, 76 of 150 frames left make 15.2 strips, shown as 15. One
    // frame before the end, the remaining 0.2 shows none.
    EXPECT_EQ(stripsOver(yard, "skillLbtn"), 15);
    yard.step(75);
    EXPECT_EQ(stripsOver(yard, "skillLbtn"), 0);

    const Point face = Yard::centreOf(*yard.find("skillBigbtn"));
    // The rows fit one strip lifting for every 3.3 anger: 40 lifts twelve and leaves 18, 99 lifts
    // all thirty. A single strip left is enough to refuse the touch.
    for (const auto& [anger, strips] : {std::pair(3.2, 30), {3.3, 29}, {40.0, 18}, {99.0, 0}}) {
        yard.data().setCurrentAP(anger);
        EXPECT_EQ(stripsOver(yard, "skillBigbtn"), strips);
        yard.touch(1, Began, face);
        EXPECT_EQ(ButtonData::isSkillBigDown, strips == 0);
        yard.touch(1, Ended, face);
    }
}

TEST(Pads, TheEasyModeTradesAttackAndSkillsForTheCavalry) {
    Yard yard(kRoleLiu);
    struct Case {
        int stage, mode;
        bool easy;
    };
    for (const Case each : {Case{1, 1, true}, {0, 0, true}, {1, 3, false}}) {
        // Both settings go in before enter(), because the button layout is read from the world
        // built there.
        Consts::ENEMYXML = each.stage;
        Consts::selectDifficult = each.mode;
        yard.enter();
        EXPECT_EQ(yard.find("skillWanmabtn") != nullptr, each.easy);
        EXPECT_EQ(yard.find("attackbtn") == nullptr && yard.find("skillUbtn") == nullptr, each.easy);
    }
}

} // namespace
} // namespace iron
