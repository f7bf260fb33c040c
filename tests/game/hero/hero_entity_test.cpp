/*
 * Puts a hero into a simulated yard, plays him by keys, buttons and touches, and checks how he
 * moves, jumps, swings, takes blows and recovers. The parameterised cases run once for each role
 * number below kRoleCount; the rest name the role they need. A case feeds input, steps the yard by
 * frames, then reads the hero's state or the blows a dummy has recorded. The expectations are tied
 * to frame counts, so adding or moving a step changes what is measured.
 */
#include "drive/fight.h"
#include "drive/staging.h"
#include "game/levelflow/stage_counters.h"
#include "support/yard.h"

namespace iron {
namespace {

using enum HeroActivityConsts;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;

// The two references point into the yard, so it must stay declared before them: members are
// initialised in order of declaration.
class EachHero : public testing::TestWithParam<int> {
protected:
    Yard yard{GetParam(), 10};
    BaseHeroEntity& hero = yard.hero();
    HeroItemData& state = hero.itemData;

    /// Where his body really is.
    Rect body() const { return hero.collipse->getBounds(hero.parent()); }

    // Steps the yard itself, so calling it also moves time on. The result is signed: negative
    // means he went left.
    double distanceIn(int frames) {
        const double from = body().x;
        yard.step(frames);
        return body().x - from;
    }
};

INSTANTIATE_TEST_SUITE_P(Roles, EachHero, testing::Range(0, kRoleCount));

TEST_P(EachHero, WalksRunsOnADoubleTapAndStopsAtTheScreensEdge) {
    yard.step(20);
    yard.key(Key::D, true);
    // 75 in 15 frames is 5 a frame, the walking pace. The 70 in 14 frames below is the same pace,
    // and 100 in 10 frames is twice that, the run.
    EXPECT_NEAR(distanceIn(15), 75, 1e-6);
    yard.key(Key::D, false);
    yard.key(Key::A, true);
    EXPECT_NEAR(distanceIn(14), -70, 1e-6) << "15 frames after the last tap he walks, and turns on the spot";
    yard.key(Key::A, false);
    yard.key(Key::A, true);
    EXPECT_NEAR(distanceIn(10), -100, 1e-6) << "14 frames after it he runs";
    // At 10 a frame this could carry him up to 1000 to the left, so the edge has to hold him. The
    // range below lets him overshoot zero by at most one running step of 10.
    yard.step(100);
    EXPECT_THAT(hero.body().x, AllOf(Ge(-10), Lt(1e-6)));
}

TEST_P(EachHero, JumpsTwiceAndNoMore) {
    const double standing = hero.y;
    std::vector<HeroActivityConsts> jumps;
    for (int press = 0; press < 3; ++press) {
        yard.press("jumpbtn");
        // Read before the next step, so it shows what the press itself left behind. The third
        // press finds DOUBLE_JUMP and leaves it there.
        jumps.push_back(state.HeroJump);
        yard.step(6);
    }
    EXPECT_THAT(jumps, ElementsAre(JUMP, DOUBLE_JUMP, DOUBLE_JUMP));
    // Positive means falling; a third lift would have turned it negative again.
    EXPECT_GT(state.downSpeed, 0) << "the third press gave no lift";
    yard.stepUntil([this] { return hero.isOnGround(); }, "the landing");
    // Ten frames rather than one, so that a bounce or a slow sinking after the landing would show
    // too.
    for (int frame = 0; frame < 10; ++frame) {
        yard.step();
        EXPECT_EQ(state.HeroClass, REST);
        EXPECT_NEAR(hero.y, standing, 1e-6);
    }
}

TEST_P(EachHero, HoldingAttackChainsTheCombo) {
    const Dummy& dummy = yard.addDummy();
    // The touch is not ended anywhere in the case, so the later swings come from holding the
    // button.
    yard.touch(1, TouchPhase::Began, Yard::centreOf(*yard.find("attackbtn")));
    std::vector<HeroActivityConsts> swings;
    std::vector<std::size_t> hitsSoFar;
    for (int swing = 0; swing < 5; ++swing) {
        // One frame lets the next swing begin before its state is read; waiting until he is free
        // then lets its blows land.
        yard.step();
        swings.push_back(state.HeroActtack);
        yard.waitUntilFree();
        hitsSoFar.push_back(dummy.blows.size());
    }
    EXPECT_THAT(swings, ElementsAre(ATTACK1, ATTACK1, ATTACK2, ATTACK3, ATTACK1));
    // The counts are cumulative, so index 2 is the total after three swings. With exactly three
    // blows by then, blows[3] is the first one of the fourth swing.
    ASSERT_EQ(hitsSoFar[2], 3U) << "the first three swings hit once each";

    const double attack = hero.data.attack();
    const bool zhang = GetParam() == kRoleZhang;
    // One factor for each of the first four blows. The check below leaves room for less than 10 on
    // top of attack times factor.
    const double factors[]{1, 1, 1.2, zhang ? 2 : 1.3};
    for (std::size_t i = 0; i < std::size(factors); ++i)
        EXPECT_THAT(dummy.blows[i].force, AllOf(Ge(attack * factors[i]), Lt(attack * factors[i] + 10)));
    EXPECT_EQ(dummy.blows[0].knockback, zhang ? std::optional(10) : std::nullopt);

    std::vector<int> fourthSwing;
    // The blows between the third and fourth totals belong to the fourth swing alone. The value()
    // call throws if one of them has no knockback.
    for (std::size_t i = hitsSoFar[2]; i < hitsSoFar[3]; ++i)
        fourthSwing.push_back(dummy.blows[i].knockback.value());
    // Indexed by role number, so the order of rows matters: role 0 lands four blows, the last
    // pushing 30, while role 2 lands a single one pushing 60.
    const std::vector<int> expected[]{{10, 10, 10, 30}, {10, 10, 30}, {60}};
    EXPECT_EQ(fourthSwing, expected[GetParam()]);
}

TEST_P(EachHero, TheComboWaitsFourteenFrames) {
    for (const auto& [pause, third] : {std::pair(14, ATTACK2), std::pair(15, ATTACK1)}) {
        // Longer than either pause, so the chain of the previous round has lapsed before this one
        // starts.
        yard.step(30);
        for (int swing = 0; swing < 3; ++swing) {
            yard.waitUntilFree();
            // The key goes down after pause - 1 idle frames: after 13 the chain still goes on to
            // ATTACK2, after 14 it starts over with ATTACK1.
            yard.step(pause - 1);
            yard.holdKey(Key::J);
        }
        EXPECT_EQ(state.HeroActtack, third);
        yard.waitUntilFree();
    }
}

TEST_P(EachHero, SwingsReachAFoeInFrontButNotAFarOne) {
    const Dummy& near = yard.addDummy({body().right() + 20, Yard::kGround - 110, 70, 110});
    const Dummy& far = yard.addDummy({body().right() + 320, Yard::kGround - 110, 70, 110});
    for (std::size_t swing = 1; swing <= 4; ++swing) {
        yard.holdKey(Key::J);
        yard.waitUntilFree();
        // Compares the running total with the number of swings, since one swing may land several
        // blows.
        EXPECT_GE(near.blows.size(), swing);
    }
    EXPECT_TRUE(far.blows.empty());
}

TEST_P(EachHero, AirAndRunningAttacksHitHarder) {
    const Dummy& dummy = yard.addDummy();
    yard.holdKey(Key::K);
    yard.holdKey(Key::J);
    EXPECT_EQ(state.HeroActtack, ATTACK_JUMP);
    // Time to land and finish the air attack, so that the run below starts from the ground.
    yard.step(60);
    yard.holdKey(Key::D);
    // The second press soon after the first makes him run, which the running attack needs.
    yard.holdKey(Key::D, 3);
    yard.holdKey(Key::J);
    EXPECT_EQ(state.HeroActtack, ATTACK_RUN);
    // Ten a frame: he keeps his running pace during the swing.
    EXPECT_NEAR(distanceIn(3), 30, 1e-6);
    ASSERT_EQ(dummy.blows.size(), 2U);
    EXPECT_GE(dummy.blows[0].force, hero.data.attack() * 1.5);
    EXPECT_GE(dummy.blows[1].force, hero.data.attack() * 1.4);
}

TEST_P(EachHero, StandsFlushWithWallsOnBothSides) {
    // The blocks are 100 wide, so their inner faces stand at 200 and 700, which is where his left
    // and right sides must stop.
    for (const double left : {100, 700})
        ChangeWorld::currentWorld->add(make<GroundBlock>(Rect{left, 300, 100, 200}));
    yard.holdKey(Key::D, 100);
    EXPECT_NEAR(body().right(), 700, 1e-6);
    yard.holdKey(Key::A, 120);
    EXPECT_NEAR(body().x, 200, 1e-6);
    // Pressing against a wall must not lift him or push him into the floor.
    EXPECT_NEAR(body().bottom(), Yard::kGround, 1e-6);
}

TEST(Hero, TakesDamageLessDefenceButAtLeastOneAndTheFixedPart) {
    Yard yard(kRoleLiu, 10); // Defence 19.
    struct Case {
        double raw;
        int fixed, dealt, lost;
    };
    // With defence 19, raw 10 and 19.4 leave less than one and deal 1. Raw 30 would leave 11, but
    // the fixed 25 gets through. Raw 26.9 leaves 7.9, which is reported as 7 while 8 HP are lost.
    for (const Case hit : {Case{10, 0, 1, 1}, {19.4, 0, 1, 1}, {30, 25, 25, 25}, {26.9, 0, 7, 8}}) {
        const double before = yard.data().currentHP();
        EXPECT_EQ(yard.hero().beAttack(hit.raw, hit.fixed), hit.dealt);
        EXPECT_EQ(before - yard.data().currentHP(), hit.lost);
    }
    EXPECT_EQ(StageCounters::beattack, 4);

    // Eleven frames of holding the key start no swing, and one frame later he is free again.
    yard.holdKey(Key::J, 11);
    EXPECT_EQ(yard.hero().itemData.HeroActtack, NORMAL) << "stunned";
    yard.step();
    EXPECT_TRUE(yard.hero().isFree());

    // With a miss chance of 1 the blow returns 0 and shows a text that is gone 49 frames later.
    yard.data().additionalMiss = 1;
    EXPECT_EQ(yard.hero().beAttack(100), 0);
    EXPECT_TRUE(yard.sees("miss"));
    yard.step(49);
    EXPECT_FALSE(yard.sees("miss"));
}

TEST(Hero, TheFourthSwingIsNotInterrupted) {
    Yard yard(kRoleLiu, 10);
    yard.key(Key::J, true);
    yard.stepUntil([&] { return yard.hero().itemData.HeroActtack == ATTACK3; }, "the fourth swing");
    // The blow still costs him HP; what it must not do is stun him out of ATTACK3, as it would
    // when he stands idle.
    EXPECT_GT(yard.hero().beAttack(50), 0);
    yard.step(2);
    EXPECT_EQ(yard.hero().itemData.HeroActtack, ATTACK3);
}

TEST(Hero, GuanYusSetRevivesHimOnce) {
    Yard yard(kRoleGuan);
    drive::enterStage(yard, "level1");
    drive::emptyStage(yard);
    // Sets the effect directly instead of dressing him in the set.
    yard.data().addRevival = true;
    yard.hero().beAttack(1000);
    yard.stepUntil([&] { return !yard.hero().isDead(); }, "the revival");
    EXPECT_EQ(yard.data().currentHP(), 75);
    EXPECT_EQ(yard.data().currentMP(), 25);
    yard.step(5);
    // The same blow again: the revival is used up, so this time the stage is lost.
    yard.hero().beAttack(1000);
    yard.waitForWorld(ChangeWorld::LOSE_WORLD);
}

TEST(Hero, LiuBeisFrenzyLastsFiveSeconds) {
    Yard yard(kRoleLiu);
    yard.addDummy();
    yard.data().addCrazy = true;
    yard.key(Key::J, true);
    yard.stepUntil([&] { return yard.data().isCrazy; }, "a frenzy", 3000);
    // Letting go stops the swings, so that no new frenzy can lengthen the one being timed.
    yard.key(Key::J, false);
    // The frenzy's first frame has already run when stepUntil returns. 148 more make 149, still
    // with the bonus, and the 150th ends it: five seconds at 30 frames each.
    yard.step(148);
    EXPECT_EQ(yard.data().crit(), 0.5);
    yard.step();
    EXPECT_EQ(yard.data().crit(), 0);
}

TEST(Hero, AngerWellsUpInTheEasyModeAndEbbsInTheOthers) {
    Yard yard(kRoleLiu, 10);
    Consts::level = "level10";
    Consts::ENEMYXML = 10;
    struct Case {
        int mode;
        double from, anger, mp;
    };
    // Thirty frames are one second. Mode 1 adds 5 anger, modes 2 and 3 take 1, and mode 3 also
    // gives 30 MP. Full anger, as in the third case, does not ebb.
    for (const Case each : {Case{1, 50, 55, 0}, {2, 50, 49, 0}, {2, 100, 100, 0}, {3, 50, 49, 30}}) {
        Consts::selectDifficult = each.mode;
        yard.data().setCurrentAP(each.from);
        yard.data().setCurrentMP(0);
        yard.step(30);
        EXPECT_EQ(yard.data().currentAP(), each.anger);
        EXPECT_EQ(yard.data().currentMP(), each.mp);
    }
}

} // namespace
} // namespace iron
