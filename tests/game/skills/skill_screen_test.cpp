/*
 * Works the skill panel through button presses and checks the points, gold and levels that come
 * out. A test sets up the profile first, then calls openSkills, which has to reach the panel
 * before its buttons can be pressed. Profile values changed while the panel is open count from the
 * next press on.
 */
#include "game/account/game_save_and_load.h"
#include "game/skills/skill_training.h"
#include "support/yard.h"

namespace iron {
namespace {

void openSkills(Yard& yard) {
    yard.press("addbtn");
    yard.step(5);
    yard.press("btnskill");
    yard.waitForWorld(ChangeWorld::SKILLPANEL_WORLD);
}

TEST(SkillScreen, LearnsWithPointsAndSavesAtOnce) {
    Yard yard(kRoleGuan, 12);
    yard.data().skillpoint = 4;
    openSkills(yard);
    EXPECT_TRUE(yard.sees("风火杀") && yard.sees("未升级"));
    yard.press("yuan4");
    yard.press("bd");
    EXPECT_TRUE(yard.sees("暴击提升3%"));
    // The first two presses reach level 2 and cost 3 of the 4 points together; the third finds 1
    // point left, too few, and changes nothing.
    for (int press = 0; press < 3; ++press)
        yard.press("updatebtn");
    EXPECT_TRUE(yard.sees("(技能点不足)"));
    EXPECT_EQ(yard.data().skillpoint, 1);

    yard.press("closebtn");
    ASSERT_TRUE(GameSaveAndLoad::getInstance().gameLoad(Consts::saveIndex));
    EXPECT_EQ(yard.hero().skill(SkillSlot::ClassPassive).level, 2);
}

TEST(SkillScreen, ResetsForFreeBelowLevelTenAndForRisingGoldAfter) {
    Yard yard(kRoleLiu, 9);
    HeroData& data = yard.data();
    yard.hero().skill(SkillSlot::U).level = 2;
    yard.hero().skill(SkillSlot::Anger).level = 4;
    openSkills(yard);
    yard.press("resetskillbtn");
    yard.press("确定");
    EXPECT_EQ(data.skillpoint, 1 + 3 + 10);
    EXPECT_EQ(yard.hero().skill(SkillSlot::Anger).level, 1);
    EXPECT_EQ(data.resetskillnum, 1);

    data.setLevel(15);
    // The two prices fit level x count squared x 1000: 15 x 4 x 1000 = 60,000 now, and 15 x 9 x
    // 1000 = 135,000 after this reset.
    data.resetskillnum = 2;
    data.setMoney(59'999);
    yard.press("updatebtn");
    yard.press("resetskillbtn");
    EXPECT_TRUE(yard.sees("用60000元宝重新分配技能(当前元宝不足)"));
    yard.press("确定");
    data.setMoney(60'000);
    yard.press("resetskillbtn");
    yard.press("确定");
    EXPECT_EQ(data.money(), 0);
    EXPECT_EQ(data.skillpoint, 14);
    EXPECT_EQ(resetCost(data), 135'000);
}

TEST(SkillScreen, SellsFiftyPointsFromLevelTen) {
    Yard yard(kRoleLiu, 9);
    HeroData& data = yard.data();
    data.setMoney(4100);
    openSkills(yard);
    yard.press("buypointbtn");
    EXPECT_TRUE(yard.sees("10级开放"));
    data.setLevel(10);
    yard.press("buypointbtn");
    yard.press("确定");
    EXPECT_EQ(data.skillpoint, 2);
    EXPECT_EQ(data.money(), 0);
    EXPECT_EQ(skillPointPrice(data), 5000);

    data.setMoney(std::numeric_limits<int>::max());
    data.buyskillpointnum = 49;
    EXPECT_TRUE(buySkillPoint(data));
    // Money is refilled so that only the number bought can cause the refusal: the 50th point is
    // sold, the 51st is not.
    data.setMoney(std::numeric_limits<int>::max());
    EXPECT_FALSE(buySkillPoint(data));
}

TEST(SkillScreen, TakesBackPointsThatCannotHaveBeenEarned) {
    Yard yard(kRoleLiu, 13);
    yard.data().buyskillpointnum = 2;
    yard.hero().skill(SkillSlot::U).level = 2;
    yard.data().skillpoint = 9;
    enforcePointCap(yard.hero());
    EXPECT_EQ(yard.hero().skill(SkillSlot::U).level, 2);
    // One point more than the accepted 9 breaks the cap, and opening the panel enforces it: the
    // learned levels go and 9 points stay.
    yard.data().skillpoint = 10;
    openSkills(yard);
    EXPECT_EQ(yard.data().skillpoint, 9);
    EXPECT_FALSE(hasLearnedAnything(yard.hero()));
}

} // namespace
} // namespace iron
