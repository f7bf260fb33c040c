/*
 * Puts single enemies into a staged fight and checks their tables, their reactions to hits, their
 * attack timing and their return to the pools. Blows are dealt by calling MosterState directly,
 * and frames then run through endure or endureUntil, which report the health the hero lost, so a
 * test can tell when and how often he was hit. Stats are often overwritten after release to take
 * chance out of a result. Enemies and blades are reused, so several tests compare object identity
 * and look for traces of an earlier life.
 */
#include "game/enemy/all_enemies.h"
#include "game/enemy/enemy_pool.h"
#include "game/enemy/hit_feedback.h"
#include "game/enemy/homing_blades.h"
#include "game/goods/goods_drop.h"
#include "support/skirmish.h"

namespace iron {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EnemyState;

/// Frames until the enemy leaves its present state.
int framesInState(Skirmish& game, const EnemyManager& enemy) {
    const auto start = AnimationClock::frame();
    // The state is copied when the lambda is made, so later frames are compared with the state at
    // the call. The frame in which it changes is counted, which makes 1 the least result.
    game.endureUntil([&, state = enemy.state()] { return enemy.state() != state; });
    return static_cast<int>(AnimationClock::frame() - start);
}

TEST(EnemyTables, GiveEachModeItsRowsAndEachHeroHisDrops) {
    AllEnemies tables;
    tables.Loadeasymosterxml();
    EXPECT_EQ(tables.stats("level1", "wabing").hp, 120);
    // The second load must replace the rows of the first, as the same lookup now gives 310 instead
    // of 120.
    tables.Loadhardmosterxml();
    EXPECT_EQ(tables.stats("level1", "wabing").hp, 310);
    EXPECT_EQ(tables.stats("level1", "boss").speed, 4);
    // An unknown name gives zeroed stats, not an error.
    EXPECT_EQ(tables.stats("level1", "nobody").hp, 0);

    const DropLists boss = tables.drops("Level2Boss", kRoleLiu);
    EXPECT_THAT(boss.equipmentarray,
                ElementsAre(Drop{1, 3}, Drop{2, 3}, Drop{3, 3}, Drop{4, 3}, Drop{5, 2}, Drop{6, 2}));
    EXPECT_THAT(boss.swordarray, ElementsAre(Drop{21, 3}, Drop{22, 2}));
    EXPECT_EQ(boss.speciesarray.back(), (Drop{1019, 5}));
    EXPECT_THAT(tables.drops("Level51hc", kRoleGuan).speciesarray, IsEmpty());
}

TEST(Enemy, AHitCostsItsForceLessDefenceAndPushesOnce) {
    Skirmish game({});
    const auto ox = game.release(2, 400);
    game.step();
    const double stood = ox->x;

    ox->MosterState(BeAttack, 12.9);
    // The fraction is dropped after defence: 12.9 less 2 is 10.9, which costs 10.
    EXPECT_EQ(ox->hp, 90);
    game.step(3);
    EXPECT_GT(ox->x, stood);
    EXPECT_EQ(game.count("textformosterhp"), 1);
    EXPECT_EQ(game.count("mosterhp"), 1);

    game.step(5);
    const double pushed = ox->x;
    ox->MosterState(BeAttack, 1, false, 200);
    // A force of 1 is below the defence, yet a hit with force costs at least one point.
    EXPECT_EQ(ox->hp, 89);
    game.hero().data.addbuffbaoji = 0.25;
    ox->MosterState(BeAttack, 40, false, 200);
    // The bonus of a quarter raises 40 to 50 before the defence of 2 comes off, so 48 of the 89
    // points go.
    EXPECT_EQ(ox->hp, 41);
    // Eight frames of the first stagger have already passed, so a full 10 from here means that the
    // new hits started it again. The x check shows that they did not push again, even with 200
    // asked for.
    EXPECT_EQ(framesInState(game, *ox), 10);
    EXPECT_NEAR(ox->x, pushed, 10);

    // Numbers, health bar and hit effects must all have removed themselves by now.
    game.step(50);
    EXPECT_EQ(game.count("textformosterhp") + game.count("mosterhp") + game.count("beattackeffects"), 0);
}

TEST(Enemy, DamageNumbersOfAFlurryStandALineApart) {
    Skirmish game({});
    const auto ox = game.release(2, 400);
    game.step();
    // All five blows land before the next step, so their numbers are born together and would share
    // one spot if they were not spread out.
    for (int blow = 0; blow < 5; ++blow)
        ox->MosterState(BeAttack, 12.9);
    game.step();

    std::vector<double> tops;
    for (const Ptr<TBEntity>& number : game.stage().getType("textformosterhp"))
        tops.push_back(dynamic_cast<const TextHp&>(*number).top());
    ASSERT_EQ(tops.size(), 5);
    // Sorted first, because the check concerns neighbours on the screen, not the order in which
    // the numbers were created.
    std::ranges::sort(tops);
    for (std::size_t i = 1; i < tops.size(); ++i)
        EXPECT_GE(tops[i] - tops[i - 1], 27) << "numbers " << i - 1 << " and " << i << " overlap";
}

TEST(Enemy, HitsBuildAngerExceptInTheEasiestMode) {
    // Two hits build 3.0 together in modes 2 and 3, and nothing in mode 1.
    for (const auto& [mode, anger] : {std::pair{1, 0.0}, {2, 3.0}, {3, 3.0}}) {
        SCOPED_TRACE(mode);
        Skirmish game({.mode = mode});
        const auto frog = game.release(1, 400);
        game.hero().data.setCurrentAP(0);
        frog->MosterState(BeAttack, 5);
        frog->MosterState(BeAttack, 5);
        EXPECT_EQ(game.hero().data.currentAP(), anger);
    }
}

TEST(Enemy, AHitWithoutForceIsReportedAndHarmless) {
    Skirmish game({});
    const auto frog = game.release(1, 400);
    frog->MosterState(BeAttack, 0);
    // Leaving the force out must be handled like a force of zero: an error is recorded, no health
    // is lost, and the ordinary stagger of 10 frames still plays.
    frog->MosterState(BeAttack);
    EXPECT_THAT(game.takeErrors(), ElementsAre("Hero Attackforce is NaN!", "Hero Attackforce is NaN!"));
    EXPECT_EQ(frog->hp, 80);
    EXPECT_EQ(framesInState(game, *frog), 10);
}

TEST(Enemy, AStunLastsThroughFurtherHits) {
    Skirmish game({.role = kRoleZhang});
    const auto frog = game.release(1, 400);
    frog->MosterState(BeAttack, 13, false, 0, true);
    // The stun passes through the hit state for one frame and then holds the enemy in Rest.
    EXPECT_EQ(framesInState(game, *frog), 1);
    frog->MosterState(BeAttack, 13);
    EXPECT_EQ(frog->hp, 60);
    EXPECT_EQ(frog->state(), Rest);
    // The second blow cost its 10 points but neither ended the rest nor shortened it: the full 150
    // frames are still to come.
    EXPECT_EQ(framesInState(game, *frog), 150);
}

TEST(Enemy, DeathPaysOnceAndReturnsItToItsPoolAsNew) {
    Skirmish game({});
    const auto first = game.release(1, 400);
    const auto second = game.release(1, 300);
    // Chances of 1 and 0 make the drops certain: gold, health and mana fall, the other two do not,
    // hence exactly three goods.
    first->stats.downglod = first->stats.downhp = first->stats.downmp = 1;
    first->stats.counterdown = first->stats.sworddown = 0;
    // Dying beyond the right edge shows that drops are brought back to where the hero can reach
    // them.
    first->x = viewRight() + 200;
    game.slay(*first);

    EXPECT_EQ(game.hero().data.currentEXP(), 6);
    EXPECT_THAT(game.stage()._enemies, ElementsAre(second));
    ASSERT_EQ(game.count("goods"), 3);
    for (const Ptr<TBEntity>& drop : game.stage().getType("goods"))
        EXPECT_LT(drop->x, viewLeft() + Consts::GWidth);

    // The next release of this type must hand out the very same object, with full health and a
    // fresh state.
    ASSERT_EQ(game.release(1, 400), first);
    EXPECT_EQ(first->hp, 80);
    EXPECT_EQ(first->state(), EnemyState::Run);
}

TEST(Enemy, ClimbsTheHighestStepAndComesBackFromAFall) {
    Skirmish game({.stage = "level2"});
    game.heroX = 1350;
    const auto spearman = game.release(4, 700);
    spearman->stats.counterattack = 0;
    spearman->scaleX = -1;
    game.endureUntil([&] { return spearman->x > 1320 && spearman->body().bottom() == 297.5; });

    spearman->moveTo({-2000, 0});
    game.step(900);
    // Only x is put back. Standing at 407.5 within 80 frames is possible only if 900 frames of
    // falling have not carried y away for good.
    spearman->x = 900;
    game.endureUntil([&] { return spearman->body().bottom() == 407.5; }, 80);
}

struct AttackCase {
    std::string stage;
    int type;
    double distance;
    // Frame 1 is the first frame stepped after the attack begins.
    int firstHitFrame; ///< Counted from the attack's start.
    bool interruptible = false;
};

TEST(CommonEnemies, EachHitsOnceAtItsMomentAndMostCannotBeInterrupted) {
    const std::vector<AttackCase> cases{
        {"level1", 1, 50, 1},    {"level1", 2, 110, 3},        {"level2", 4, 115, 3},
        {"level2", 6, 120, 1},   {"level3", 7, 40, 1},         {"level3", 8, 90, 1},
        {"level4", 25, 30, 1},   {"level4", 10, 100, 6},       {"level5", 12, 40, 6},
        {"level5", 13, 100, 1},  {"level6", 15, 200, 7},       {"level6", 16, 150, 21},
        {"level7", 26, 100, 12}, {"level7", 19, 180, 6, true}, {"level7", 20, 100, 1, true},
        {"level8", 21, 120, 25}, {"level10", 35, 200, 7},      {"level10", 36, 120, 12},
        {"fb5", 51, 200, 18},
    };
    Skirmish game({});
    for (const AttackCase& attack : cases) {
        SCOPED_TRACE(attack.type);
        // Rows of one stage share a world, so the stage is emptied before each enemy to keep the
        // last one from adding hits.
        if (attack.stage != Consts::level)
            game.enter({.stage = attack.stage});
        drive::emptyStage(game);
        game.endure();
        const auto enemy = game.release(attack.type, 400);
        game.step(12);
        enemy->x = game.heroX + attack.distance;
        // This type attacks from the air and is placed 40 above the hero's y.
        if (attack.type == 12)
            enemy->y = game.hero().body().y - 40;
        enemy->MosterState(Attack);
        EXPECT_EQ(enemy->isUntouchable(), !attack.interruptible);

        int frame = 1;
        // Runs until the first loss of health. The cap of 60 ends the loop for an attack that
        // never lands, and the frame check then fails.
        while (game.endure() == 0 && frame < 60)
            ++frame;
        // Rows that expect frame 3 may be off by one; the others must match exactly.
        EXPECT_NEAR(frame, attack.firstHitFrame, attack.firstHitFrame == 3 ? 1 : 0);
        // No further loss until the attack is over, which makes it a single hit.
        EXPECT_THAT(game.endureUntil([&] { return enemy->state() != Attack; }), IsEmpty());
    }
}

TEST(CommonEnemies, AnArrowFliesItsRangeAndTheArcherShootsAgainFromHisRest) {
    Skirmish game({.stage = "level3"});
    const auto archer = game.release(7, 245);
    archer->stats.counterattack = 0;
    archer->MosterState(Attack);
    const auto stopped = [&] { return archer->state() != Attack; };
    EXPECT_EQ(game.endureUntil(stopped).size(), 1);
    // The rest is 90 frames after the first shot and 60 after the second.
    EXPECT_EQ(framesInState(game, *archer), 90);
    game.endureUntil(stopped);
    EXPECT_EQ(framesInState(game, *archer), 60);
    game.endureUntil(stopped);

    // Twenty points more put the hero out of reach, so the archer gives up his rest after one
    // frame and runs instead of shooting again.
    game.heroX -= 20;
    EXPECT_EQ(framesInState(game, *archer), 1);
    EXPECT_EQ(archer->state(), EnemyState::Run);
}

TEST(CommonEnemies, TheButterfliesOfLevelNineStingThreeTimes) {
    Skirmish game({.stage = "level9"});
    const auto butterfly = game.release(12, 70);
    EXPECT_EQ(butterfly->hp, 1500 + 21000);
    butterfly->y = game.hero().body().y - 40;
    butterfly->MosterState(Attack);
    EXPECT_EQ(game.endureUntil([&] { return butterfly->state() != Attack; }).size(), 3);

    // Cut off in mid-dive, it comes back without its trail.
    butterfly->MosterState(Attack);
    game.retry();
    ASSERT_EQ(game.release(12, 400), butterfly);
    // One visible child is left, so the pictures of the trail must have been hidden when the
    // butterfly went back to its pool.
    EXPECT_EQ(
        std::ranges::count_if(butterfly->children(),
                              [](const Ptr<Node>& child) { return child->visible && child->alpha > 0; }),
        1);
}

TEST(CommonEnemies, AThrownBladeFindsTheHeroAndIsUsedAgain) {
    Skirmish game({.stage = "level8"});
    const auto soldier = game.release(21, 400);
    soldier->stats.counterattack = 0;
    game.step(12);
    soldier->MosterState(Attack);
    game.endureUntil([&] { return game.count("enemyBullet") == 1; }, 34);
    // The Ptr keeps the blade alive after the stage drops it, so its world can still be read as
    // the sign that it has gone.
    const Ptr<TBEntity> blade = game.stage().getType("enemyBullet").front();

    const auto losses = game.endureUntil([&] { return !blade->world; }, 182);
    ASSERT_EQ(losses.size(), 1);
    // Adding the defence back gives the blow's raw force, which may fall between 348 and 380.
    EXPECT_NEAR(losses.front() + game.hero().data.defense(), 364, 16);
    EXPECT_EQ(&Enemy21Swordpool::getInstance().getBullet(), blade.get());
}

TEST(CommonEnemies, TheBladeThatCameBackLastFliesNext) {
    // Both return orders are tried, so a pool with a fixed favourite could not pass.
    for (const bool firstBackFirst : {true, false}) {
        Skirmish game({.stage = "level8"});
        Enemy21Swordpool& pool = Enemy21Swordpool::getInstance();
        HomingBlade& first = pool.getBullet();
        // Launched far from the fight, so that the blades are in use but do not meet the hero.
        first.launch({-5000, -5000});
        HomingBlade& second = pool.getBullet();
        second.launch({-5000, -5000});
        game.step();
        ASSERT_NE(&first, &second);
        for (HomingBlade* blade :
             firstBackFirst ? std::array{&first, &second} : std::array{&second, &first}) {
            game.stage().remove(*blade);
            game.step();
        }
        EXPECT_EQ(&pool.getBullet(), firstBackFirst ? &second : &first);
    }
}

TEST(CommonEnemies, TheShieldBlocksOneHitInFive) {
    Skirmish game({.stage = "level7"});
    const auto soldier = game.release(19, 400);
    for (int hit = 0; hit < 500; ++hit)
        soldier->MosterState(BeAttack, 1);
    // Four hits in five cost one point each, so about 400 of 500. For independent blocks the
    // standard deviation is about 9, and the margin of 30 leaves more than three of them.
    EXPECT_NEAR(soldier->stats.hp - soldier->hp, 400, 30);
}

TEST(CommonEnemies, TheDungeonsRestateThem) {
    Skirmish game({.stage = "fb2", .level = 8});
    // The return type is a plain auto, so the stats are copied and do not change when another
    // stage is entered.
    const auto built = [](int type) { return EnemyPool::getInstance().idle(type)->stats; };
    EXPECT_EQ(built(15).hp, 375);
    EXPECT_EQ(built(16).fixeddamage, 13);
    EXPECT_EQ(built(19).defense, 13.5);
    EXPECT_NEAR(built(15).glodvalue, 433.5, 9.5);

    game.enter({.stage = "fb5", .tier = 1});
    EXPECT_EQ(built(10).hp, 1500);
    // Written as a floating division, because the experience keeps its fraction of about 460.5.
    EXPECT_EQ(built(25).experience, 35000.0 / 76);
    EXPECT_EQ(built(52).downglod, 0);

    game.enter({.stage = "fb5", .tier = 3});
    // Fixes the average payout, value times chance, not the two factors.
    EXPECT_EQ(built(211).glodvalue * built(211).downglod, 5000);
    EXPECT_EQ(built(51).defense, 70);
    EXPECT_EQ(built(52).hp, 50000);
}

} // namespace
} // namespace iron
