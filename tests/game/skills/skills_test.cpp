/*
 * Casts skills by key, by button and by direct play() calls, and compares cost, hits, force and
 * duration with the skill table. The Skills fixture repeats its tests for each role, and startOver
 * gives every cast a new world, a set level and full anger before a dummy is added to record the
 * blows. After a cast, expectNothingLeftOver looks at the hero, the world and the static flags,
 * because state left there would leak into the next cast. The plain Skill tests cover refusals,
 * the heal and the cavalry with a Yard of their own.
 */
#include "game/controls/button_data.h"
#include "game/skills/skill_training.h"
#include "support/yard.h"

namespace iron {
namespace {

using enum SkillSlot;

// This order is shared: kKeys, kButtons and the columns of kHits are all indexed with
// indexOf(slot), so a slot moved here must move in each of them.
constexpr std::array kCastSlots{U, I, O, L, Anger};
constexpr std::array kKeys{Key::U, Key::I, Key::O, Key::L, Key::SPACE};
constexpr std::array kButtons{"skillUbtn", "skillIbtn", "skillObtn", "skillLbtn", "skillBigbtn"};

class Skills : public testing::TestWithParam<int> {
protected:
    // The parameter is the role, and it also picks the row in the tables below. The yard must be
    // declared before the reference to its hero.
    Yard yard{GetParam(), 30};
    BaseHeroEntity& hero = yard.hero();

    /// A new world, with everything learned to that level and affordable.
    void startOver(int level) {
        // The world is replaced first, which ends any cast still running. The buff is cleared
        // next, because it belongs to the hero and would otherwise change the attack or defence
        // measured in the next round.
        yard.enter();
        hero.setBuffDefent(false);
        for (const SkillSlot slot : kCastSlots)
            hero.skill(slot).level = level;
        // The anger skill spends the whole 100, so it has to be refilled before each cast.
        hero.data.setCurrentAP(100);
        yard.step();
    }

    void expectNothingLeftOver() {
        EXPECT_TRUE(hero.isFree());
        EXPECT_TRUE(hero.visible);
        EXPECT_TRUE(Consts::bigskillover);
        EXPECT_TRUE(ChangeWorld::currentWorld->isNotShake);
        EXPECT_TRUE(ChangeWorld::currentWorld->getType("skill").empty());
    }

    /// How often each skill hits a foe that stays in reach.
    static std::size_t hitsOf(SkillSlot slot) {
        constexpr std::size_t kHits[kRoleCount][kCastSlots.size()]{
            {1, 0, 0, 1, 4}, {3, 1, 0, 1, 3}, {1, 1, 0, 1, 3}};
        return kHits[GetParam()][indexOf(slot)];
    }
};

INSTANTIATE_TEST_SUITE_P(Roles, Skills, testing::Range(0, kRoleCount));

TEST_P(Skills, EveryOneCostsHitsAndEndsAtEveryLevel) {
    for (int level = 1; level <= kMaxSkillLevel; ++level) {
        for (const SkillSlot slot : kCastSlots) {
            const SkillRow& row = Skillxml::Getskillxml().row(skillId(GetParam(), slot), level);
            SCOPED_TRACE(row.name + std::to_string(level));
            startOver(level);
            const Dummy& dummy = yard.addDummy();
            // Even levels are cast with the pad button and odd ones with the key, so both ways in
            // are covered for each slot.
            level % 2 == 0 ? yard.press(kButtons[indexOf(slot)]) : yard.holdKey(kKeys[indexOf(slot)]);

            ASSERT_TRUE(hero.isCasting());
            // The cost is measured from the total, which relies on startOver leaving the hero with
            // full MP.
            EXPECT_EQ(hero.data.totalMP() - hero.data.currentMP(), row.needMp);
            EXPECT_EQ(hero.data.currentAP(), slot == Anger ? 0 : 100);
            // A hero in the middle of a cast takes no damage, however strong the attack.
            EXPECT_EQ(hero.beAttack(9999), 0);
            yard.waitUntilFree();
            expectNothingLeftOver();
            EXPECT_EQ(hero.isBuffDefent(), slot == hero.role().buffSlot);
            EXPECT_EQ(dummy.blows.size(), hitsOf(slot));
            // Damage is a percentage of attack: a row with 150 makes each blow 1.5 times the
            // hero's attack.
            for (const Blow& blow : dummy.blows)
                EXPECT_DOUBLE_EQ(blow.force, hero.data.attack() * row.damage / 100);
        }
    }
}

TEST_P(Skills, OneUnderWayKeepsItsStrengthWhenTheSkillsAreReset) {
    for (const SkillSlot slot : kCastSlots) {
        const SkillRow& row = Skillxml::Getskillxml().row(skillId(GetParam(), slot), 3);
        SCOPED_TRACE(row.name);
        startOver(3);
        // Exactly the price is handed over, so the reset cannot be refused for lack of money.
        hero.data.setMoney(resetCost(hero.data));
        const Dummy& dummy = yard.addDummy();
        yard.holdKey(kKeys[indexOf(slot)]);
        resetSkills(hero);
        // The level has already dropped while the cast is still running, yet the blows below must
        // match the level 3 row fetched before the reset. A cast therefore has to keep the
        // strength it began with.
        ASSERT_EQ(hero.skill(slot).level, startLevel(slot));
        yard.waitUntilFree();
        EXPECT_EQ(dummy.blows.size(), hitsOf(slot));
        for (const Blow& blow : dummy.blows)
            EXPECT_DOUBLE_EQ(blow.force, hero.data.attack() * row.damage / 100);
    }
}

TEST_P(Skills, ThoseThatHurtReachASmallFoeAheadOnEitherSide) {
    for (const int turn : {Key::A, Key::D}) {
        for (const SkillSlot slot : kCastSlots) {
            startOver(1);
            // The hero has to turn before the foe is placed, because facing() gives the sign of
            // the offset.
            yard.holdKey(turn);
            yard.step();
            const double ahead = hero.body().centre().x + hero.facing() * 170;
            // The foe is 70 wide, so subtracting 35 puts its middle 170 from the hero's. With the
            // hero's centre at 500 and facing left, it spans 295 to 365. Its 110 of height ends on
            // the ground line.
            const Dummy& dummy = yard.addDummy({ahead - 35, Yard::kGround - 110, 70, 110});
            yard.holdKey(kKeys[indexOf(slot)]);
            yard.waitUntilFree();
            EXPECT_EQ(dummy.blows.size(), hitsOf(slot)) << hero.skill(slot).skillName() << hero.facing();
        }
    }
}

TEST_P(Skills, OneCutShortByAWorldsEndFreesTheHeroAndStartsAfreshNextTime) {
    for (const SkillSlot slot : kCastSlots) {
        // The cut falls at different stages of a cast, from its very start to 55 frames in, since
        // each stage may have other things to undo.
        for (const int frames : {0, 10, 30, 55}) {
            SCOPED_TRACE(hero.skill(slot).skillName() + std::to_string(frames));
            startOver(1);
            yard.holdKey(kKeys[indexOf(slot)]);
            yard.step(frames);
            // Entering a new world is what cuts the cast short here; no waiting is done, so the
            // clean-up must come from the change of world itself.
            startOver(1);
            expectNothingLeftOver();

            const Dummy& dummy = yard.addDummy();
            yard.holdKey(kKeys[indexOf(slot)]);
            yard.waitUntilFree();
            EXPECT_EQ(dummy.blows.size(), hitsOf(slot));
        }
    }
}

TEST_P(Skills, CastsThatBeginInOneFrameAllEnd) {
    for (const SkillSlot slot : kActiveSlots) {
        for (const int charges : {0, 3}) {
            SCOPED_TRACE(hero.skill(slot).skillName());
            startOver(1);
            Consts::wanmanum = charges;
            // Setting the button flags directly lets all three requests meet in the frame that
            // reads the key. Without charges the cavalry does not start, leaving the slot's skill
            // and the anger skill, hence 2; with 3 charges it makes a third.
            ButtonData::isSkillWanMaDown = ButtonData::isSkillBigDown = true;
            yard.holdKey(kKeys[indexOf(slot)]);
            EXPECT_EQ(ChangeWorld::currentWorld->getType("skill").size(), charges == 0 ? 2U : 3U);
            yard.waitUntilFree();
            expectNothingLeftOver();
        }
    }
}

TEST_P(Skills, TheBuffRunsItsTimeAndIsNotCastOverItself) {
    startOver(4);
    // This mode has no cooldowns, so only the running buff itself can stop the second cast.
    Consts::selectDifficult = 0;
    const SkillSlot slot = hero.role().buffSlot;
    // Measures the one value the role's buff changes: defence, attack, or the HP won back by a
    // blow of 100. HP is set to 1000 first so that repeated calls give comparable results.
    const auto strength = [this] {
        hero.data.setCurrentHP(1000);
        hero.bloodThirsty(100);
        return std::array{hero.data.defense(), hero.data.attack(), hero.data.currentHP()}[GetParam()];
    };
    const double plain = strength();
    yard.holdKey(kKeys[indexOf(slot)]);
    yard.waitUntilFree();
    EXPECT_EQ(strength(), (std::array{85, 235, 1040}[GetParam()])); // 57.1 x 1.5, 188 x 1.25, 40 of 100.

    // The key stays down for all but the last frame of the buff. The hero must stay free, and the
    // buff must still end on the next step, which shows that holding the key neither recasts nor
    // prolongs it.
    yard.holdKey(kKeys[indexOf(slot)], GetParam() == kRoleGuan ? 599 : 449);
    EXPECT_TRUE(hero.isBuffDefent() && hero.isFree());
    yard.step();
    EXPECT_EQ(strength(), plain);
}

TEST(Skill, EveryDescriptionStatesItsRowsOwnNumbers) {
    for (int role = 0; role < kRoleCount; ++role) {
        for (const SkillSlot slot : kSkillSlots) {
            for (int level = 1; level <= kMaxSkillLevel; ++level) {
                const SkillRow& row = Skillxml::Getskillxml().row(skillId(role, slot), level);
                // A row with neither damage nor point would pass the loop below without any check
                // of its effect.
                ASSERT_GT(row.damage + row.point, 0) << skillId(role, slot);
                // A zero means the skill has no such value, so the text need not mention it.
                for (const int number : {row.damage, row.needMp, row.point, row.durationTimer})
                    EXPECT_TRUE(number == 0 ||
                                row.description.find(std::to_string(number)) != std::string::npos)
                        << row.description;
            }
        }
    }
}

TEST_P(Skills, EachReadsItsPointInItsOwnUnit) {
    // At level 2, in the order of the slots.
    constexpr double kPoints[kRoleCount][kSkillSlots.size()]{{0, 1.25, 300, 0, 0, 0.06, 0.15, 0.12, 0.1, 2},
                                                             {0, 0, 1.15, 0, 0, 0.06, 0.15, 0.12, 0.1, 2},
                                                             {0, 0, 0.25, 30, 0, 1.06, 0.15, 0.12, 0.1, 2}};
    // The same field serves as a multiplier (1.25), a plain amount (300) or a fraction (0.06), and
    // point() does the conversion. Slots without a point read 0.
    for (const SkillSlot slot : kSkillSlots) {
        BaseSkill& skill = hero.skill(slot);
        skill.level = 2;
        EXPECT_EQ(skill.slot, slot);
        EXPECT_DOUBLE_EQ(skill.point(), kPoints[GetParam()][indexOf(slot)]) << skill.skillName();
    }
}

TEST(Skill, IsRefusedUnlearnedUnpaidOrCoolingDown) {
    Yard yard(kRoleLiu, 10);
    BaseSkill& dash = yard.hero().skill(U);
    Consts::selectDifficult = 2;
    EXPECT_FALSE(dash.play());
    dash.level = 1;
    // One short of the 40 this skill costs at level 1.
    yard.data().setCurrentMP(39);
    EXPECT_FALSE(dash.play());

    yard.data().setCurrentMP(120);
    // Holding the key through the cooldown casts just once, 120 - 40 = 80. The next press casts
    // again and leaves 40, exactly enough for the last cast below.
    yard.holdKey(Key::U, 90);
    EXPECT_EQ(yard.data().currentMP(), 80);
    yard.holdKey(Key::U);
    EXPECT_EQ(yard.data().currentMP(), 40) << "ready 90 frames after the cast";

    yard.waitUntilFree();
    Consts::selectDifficult = 3;
    EXPECT_TRUE(dash.play()) << "only the normal mode has cooldowns";
}

TEST(Skill, TheHealShowsItsWholeAmountAndStopsAtTheTotal) {
    Yard yard(kRoleLiu, 10);
    yard.hero().skill(O).level = 2;
    yard.data().addHealthSkillPoint = 50;
    yard.data().setCurrentHP(400);
    yard.holdKey(Key::O);
    // The heal is 300 at level 2 plus the bonus of 50. From 400 that would make 750, so HP stops
    // at the total of 560, while the number shown is still 350.
    EXPECT_EQ(yard.data().currentHP(), 560);
    EXPECT_TRUE(yard.find("350"));
}

TEST(Skill, ThreeAngerSkillsInTheEasyModeCallTheCavalry) {
    Yard yard(kRoleZhang);
    Consts::selectDifficult = Consts::ENEMYXML = 1;
    yard.enter();
    // Each anger skill adds one charge up to 3; the fourth cast leaves the count there.
    for (int cast = 1; cast <= 4; ++cast) {
        yard.data().setCurrentAP(100);
        yard.press("head");
        yard.waitUntilFree();
        EXPECT_EQ(Consts::wanmanum, std::min(cast, 3));
    }

    // The count outlasts the character, and the next one's pad must show it.
    yard.bring(kRoleLiu);
    const Dummy& dummy = yard.addDummy();
    yard.press("skillWanmabtn");
    // One call uses up all the charges at once.
    EXPECT_EQ(Consts::wanmanum, 0);
    yard.waitUntilFree();
    ASSERT_EQ(dummy.blows.size(), 2U);
    EXPECT_EQ(dummy.blows[1].force, 80);
}

} // namespace
} // namespace iron
