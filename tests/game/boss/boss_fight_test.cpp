/*
 * Plays whole boss fights in a Skirmish and checks the rules around them: the health bar, when the
 * exit appears, what a retry resets, and how single patterns run their course. Tests release a
 * boss, hold it at a distance until the wanted pattern begins, and then step, hit or slay it.
 * Bosses come from a pool, so the same object can return after a retry and would bring along any
 * state that was not reset.
 */
#include "game/boss/boss.h"
#include "game/enemy/enemy_pool.h"
#include "game/enemy/hit_feedback.h"
#include "game/enemy/homing_blades.h"
#include "support/skirmish.h"

namespace iron {
namespace {

constexpr EnemyState kHit = EnemyManager::BEATTACK;

// Between patterns the boss is put back at the given distance before each check, so it keeps
// choosing from there. Unwanted patterns simply play out until the right one comes up.
void awaitPattern(Skirmish& game, Boss& boss, std::string_view pattern, double distance) {
    game.endureUntil(
        [&] {
            if (boss.pattern().empty())
                boss.x = game.heroX + distance;
            return boss.pattern() == pattern;
        },
        20000);
}

int shownClips(const Container& boss) {
    return static_cast<int>(std::ranges::count_if(boss.children(), [](const Ptr<Node>& child) {
        return child->visible && dynamic_cast<const Clip*>(child.get());
    }));
}

TEST(BossFight, TheBarFollowsTheBossWhoCannotBeHurtInAPattern) {
    Skirmish game({});
    const auto boss = game.release<Boss>(3, 90);
    const BossHp& bar = BossHp::getInstance();
    EXPECT_TRUE(game.sees("张梁"));

    boss->MosterState(kHit, 260);
    // The hit of 260 costs 250 of 1000, as defence takes off 10, which leaves three quarters of
    // the bar.
    EXPECT_EQ(bar.fill(), 0.75);
    awaitPattern(game, *boss, "strike", 90);
    boss->MosterState(kHit, 260);
    EXPECT_EQ(boss->hp, 750);

    // A hit counts again only after the pattern has ended; then 760 less 10 is exactly the 750 he
    // has left.
    game.endureUntil([&] { return boss->pattern().empty(); });
    boss->MosterState(kHit, 760);
    EXPECT_TRUE(boss->isDying());
    game.step();
    EXPECT_FALSE(game.sees("张梁"));
}

TEST(BossFight, OnlyTheBossOfAStageEndsItAndTheFirstOfTheDayGivesACoin) {
    Skirmish game({.stage = "fb2", .level = 20});
    HeroData& profile = game.hero().data;
    profile.getReviveGoldBool = true;
    const int coins = profile.reviveGold;

    const auto elite = game.release(27, 300);
    EXPECT_EQ(elite->hp, 1100 * 15);
    game.slay(*elite);
    EXPECT_EQ(game.count("Enterpoint"), 0);
    EXPECT_EQ(game.stage().maxEnemiesPerScreen, 6);

    // Type 29 is this stage's boss: its death opens the exit and stops further foes, while slaying
    // the elite did neither.
    game.slay(*game.release(29, 300));
    EXPECT_EQ(game.count("Enterpoint"), 1);
    EXPECT_EQ(game.stage().maxEnemiesPerScreen, 0);

    game.retry();
    EXPECT_EQ(game.stage().maxEnemiesPerScreen, 6);
    game.slay(*game.release(29, 300));
    // The boss has now died twice, but only the first death paid.
    EXPECT_EQ(profile.reviveGold, coins + 1);
}

class TwoBosses : public testing::TestWithParam<std::string> {
protected:
    Skirmish game{{.stage = GetParam()}};
    Ptr<Boss> dongZhuo;
    // This is the pooled object that the summoning brings on, so its parent tells whether he is in
    // play.
    Ptr<EnemyManager> luBu = EnemyPool::getInstance().idle(39);

    void summon() {
        dongZhuo = game.release<Boss>(23, 200);
        // Half health is what makes Dong Zhuo call Lü Bu in.
        dongZhuo->hp = dongZhuo->stats.hp / 2;
        game.endureUntil([this] { return luBu->parent(); }, 3000);
    }
};

TEST_P(TwoBosses, TheExitWaitsForWhicheverDiesLast) {
    for (const bool masterFirst : {true, false}) {
        summon();
        game.slay(masterFirst ? *dongZhuo : *luBu);
        EXPECT_EQ(game.count("Enterpoint"), 0);
        // Lü Bu is not in the stage's list of enemies: with Dong Zhuo dead it is empty although Lü
        // Bu lives, so that list alone cannot decide about the exit.
        EXPECT_EQ(game.stage()._enemies.size(), masterFirst ? 0 : 1);
        game.slay(masterFirst ? *luBu : *dongZhuo);
        EXPECT_EQ(game.count("Enterpoint"), 1);
        game.retry();
    }

    // A Lü Bu who outlived the hero does not hold up the next try.
    summon();
    game.retry();
    game.slay(*game.release(23, 200));
    EXPECT_EQ(game.count("Enterpoint"), 1);
}

INSTANTIATE_TEST_SUITE_P(, TwoBosses, testing::Values("level9", "fb4"),
                         [](const auto& test) { return test.param; });

TEST(BossFight, ARetryInMidPatternIsClean) {
    struct Case {
        std::string stage;
        int type;
        std::string_view pattern;
        double distance;
        int frames;
    };
    Skirmish game({});
    for (const Case& cut :
         {Case{"level7", 38, "blade throw", 300, 11}, Case{"level8", 24, "sweep", 200, 12},
          Case{"level10", 37, "area attack", 200, 30}, Case{"level6", 17, "roar", 400, 26}}) {
        SCOPED_TRACE(cut.pattern);
        game.enter({.stage = cut.stage});
        const auto boss = game.release<Boss>(cut.type, cut.distance);
        // Without some damage first, full health after the retry would prove nothing.
        boss->hp -= 100;
        awaitPattern(game, *boss, cut.pattern, cut.distance);
        game.step(cut.frames);

        game.retry();
        EXPECT_EQ(game.count("enemyBullet") + game.count("lang"), 0);
        // The pool must hand back the very same boss, or the checks on leftover state would look
        // at a fresh one.
        ASSERT_EQ(game.release<Boss>(cut.type, cut.distance), boss);
        EXPECT_EQ(boss->hp, boss->stats.hp);
        EXPECT_FALSE(boss->isUntouchable());
        EXPECT_EQ(shownClips(*boss), 1);
        // Cut at the same frame, a second throw must again have exactly three blades out, so
        // nothing of the interrupted one may linger.
        if (cut.pattern == "blade throw") {
            awaitPattern(game, *boss, cut.pattern, cut.distance);
            game.step(cut.frames);
            EXPECT_EQ(game.count("enemyBullet"), 3);
        }
    }
}

TEST(BossFight, LuBusDashEndsWhereItBeganAndAlsoAfterAnyDrift) {
    Skirmish game({.stage = "fb3"});
    const auto boss = game.release<Boss>(31, 200);
    const auto dashEnds = [&] { return boss->pattern().empty(); };

    // A start off the whole numbers makes any rounding on the way back show.
    awaitPattern(game, *boss, "dash", 203.3);
    const double start = boss->x;
    game.endureUntil(dashEnds, 80);
    EXPECT_NEAR(boss->x, start, 1e-6);
    EXPECT_TRUE(boss->facesLeft());

    awaitPattern(game, *boss, "dash", 200);
    game.step(3);
    // The push takes him off the path he would retrace, so the dash must end within its 80 updates
    // without meeting its starting point exactly.
    boss->x += 17;
    game.endureUntil(dashEnds, 80);

    // Knocked beyond the edge at which he turns.
    awaitPattern(game, *boss, "dash", viewRight() + 60 - game.heroX);
    game.endureUntil(dashEnds, 80);
}

TEST(BossFight, ZhangLiaoParriesSomeHitsAndIsSafeWhileHeDoes) {
    Skirmish game({.stage = "level7"});
    const auto boss = game.release<Boss>(38, 300);
    // With no readiness to attack he starts no patterns, so being untouchable can only mean a
    // parry.
    boss->stats.counterattack = 0;
    int parries = 0;
    for (int hit = 0; hit < 200; ++hit) {
        const double health = boss->hp;
        boss->MosterState(kHit, 130, false, 0);
        EXPECT_EQ(boss->hp, boss->isUntouchable() ? health : health - 10);
        parries += boss->isUntouchable();
        // Waiting out the parry keeps the next hit from being counted as part of it.
        game.endureUntil([&] { return !boss->isUntouchable(); });
    }
    // About one hit in five is parried. For 200 hits the spread is near 5.7, so a margin of 18 is
    // over three times that and chance rarely fails the test.
    EXPECT_NEAR(parries, 40, 18);
}

TEST(BossFight, ZhangLiaoThrowsThreeBladesOnceHoweverSlowlyHisThrowPlays) {
    Skirmish game({.stage = "level7"});
    const auto boss = game.release<Boss>(38, 300);
    awaitPattern(game, *boss, "blade throw", 300);
    for (const Ptr<Node>& child : boss->children()) {
        if (auto* throwing = dynamic_cast<Clip*>(child.get()); throwing && throwing->visible)
            throwing->fps = 10; // Each of its frames now holds for three updates.
    }
    // The peak is followed through every update, as blades may be gone by the time the pattern
    // ends. A throw repeated on each update of a held frame would show up as more than three.
    std::ptrdiff_t mostBlades = 0;
    game.endureUntil([&] {
        mostBlades =
            std::max(mostBlades, std::ranges::count_if(game.stage().getType("enemyBullet"), [](auto& blade) {
                         return dynamic_cast<const Enemy22Sowrdbutton*>(blade.get()) != nullptr;
                     }));
        return boss->pattern().empty();
    });
    EXPECT_EQ(mostBlades, 3);
}

TEST(BossFight, SuctionDragsTheHeroToDongZhuo) {
    Skirmish game({.stage = "level9"});
    const auto boss = game.release<Boss>(23, 600);
    awaitPattern(game, *boss, "suction", 600);
    game.stepUntil([&] { return boss->pattern().empty(); }, "the suction's end");
    // He starts 600 away and has to end between 29 and 91 to the left of the boss.
    EXPECT_NEAR(game.hero().x, boss->x - 60, 31);
}

TEST(BossFight, TheCatKingShowsAgainInTimeAndAlwaysToDie) {
    Skirmish game({.stage = "level10"});
    const auto boss = game.release<Boss>(37, 200);
    const auto vanish = [&] {
        awaitPattern(game, *boss, "stealth", 200);
        game.endureUntil([&] { return boss->alpha == 0; });
    };
    vanish();
    const auto vanished = AnimationClock::frame();
    // The limit of 700 lies above the 600 frames expected, so a late return fails on the exact
    // count below.
    game.endureUntil([&] { return boss->alpha == 1; }, 700);
    EXPECT_EQ(AnimationClock::frame() - vanished, 600);

    vanish();
    game.slay(*boss);
    EXPECT_EQ(boss->alpha, 1);
}

} // namespace
} // namespace iron
