/*
 * Plays stages frame by frame to test spawn points, the camera, traps, overlays and the loading
 * screen. A Skirmish has to exist before addPoint is called, since that reaches for the current
 * stage. Enemies come either from such points or directly through release, and the tests move the
 * hero by writing heroX. Changing to a panel and resuming keeps the same stage, while retry starts
 * a new play of it.
 */
#include "game/enemy/enemy_pool.h"
#include "game/hud/head_base.h"
#include "game/stage/enemy_appear_point.h"
#include "game/stage/loading_road.h"
#include "game/stage/stage_layout.h"
#include "game/stage/traps.h"
#include "game/stage/view_controller.h"
#include "support/skirmish.h"

#include <fmt/format.h>

namespace iron {
namespace {

using testing::ElementsAre;

void addPoint(const SpawnRow& row) {
    BaseWorld& stage = Skirmish::stage();
    // The point goes into two places: the stage's own list, which tells what is still to come, and
    // its children.
    stage.add(stage._sendEnemyPoint.emplace_back(make<EnemyAppearPoint>(row)));
}

/// The frames, counted from 0, in which the number of live enemies rises.
std::vector<int> releases(Skirmish& game, int frames) {
    std::vector<int> found;
    for (int frame = 0; frame < frames; ++frame) {
        const std::size_t before = game.stage()._enemies.size();
        game.endure();
        // A frame is listed once for each enemy it adds, so two arriving together give the same
        // number twice. The difference is unsigned, so the count must not fall within a frame.
        found.insert(found.end(), game.stage()._enemies.size() - before, frame);
    }
    return found;
}

template <class Trap>
std::vector<const Trap*> trapsOf(const BaseWorld& stage) {
    // These are plain pointers into the stage's children, valid only as long as the stage keeps
    // them.
    std::vector<const Trap*> traps;
    for (const Ptr<Node>& child : stage.children()) {
        if (const auto* trap = dynamic_cast<const Trap*>(child.get()))
            traps.push_back(trap);
    }
    return traps;
}

TEST(SpawnPoints, KeepTheirDelayAndCadenceAndWaitForTheirScreen) {
    Skirmish game({});
    addPoint({.xPos = 800, .yPos = 300, .delay = 2, .type = 1, .interval = 1, .totalNum = 2});
    addPoint({.xPos = 800, .yPos = 300, .type = 2, .interval = 1, .stopPointIdx = 1, .totalNum = 1});
    addPoint({.type = 99, .interval = 1, .totalNum = 1});
    // One unit of delay or interval is 30 frames: 2 x 30 + 30 = 90 for the first enemy and 120 for
    // the second.
    EXPECT_THAT(releases(game, 200), ElementsAre(90, 120));
    // The finished point and the one with the unknown type are removed; the one for screen 1 still
    // waits.
    EXPECT_EQ(game.stage()._sendEnemyPoint.size(), 1);
}

TEST(SpawnPoints, WaitForRoomAndForAnIdleEnemy) {
    Skirmish game({.stage = "level2"});
    addPoint({.xPos = 800, .yPos = 300, .type = 6, .interval = 1, .totalNum = 2});
    EXPECT_THAT(releases(game, 100), ElementsAre(30));
    // The second enemy is overdue but held back by the first, so it comes in the very first frame
    // after the death. Frames are counted afresh in each call of releases.
    game.slay(*Ptr<EnemyManager>(game.stage()._enemies.front()));
    EXPECT_THAT(releases(game, 5), ElementsAre(0));

    addPoint({.xPos = 800, .yPos = 300, .type = 4, .interval = 1, .totalNum = 5});
    addPoint({.xPos = 800, .yPos = 300, .type = 2, .interval = 1, .totalNum = 5});
    // Both points release at 30 and 60, but at 90 there is room for just one more, and the rest of
    // the ten stay waiting.
    EXPECT_THAT(releases(game, 200), ElementsAre(30, 30, 60, 60, 90));
}

TEST(SpawnTable, DropsEveryEnemyOntoGround) {
    Skirmish game({});
    int points = 0;
    int enemies = 0;
    for (const StageLayout& layout : stageLayouts()) {
        // Sets how many tiers are entered: three for fb5, none for fb6 and pk, which are skipped,
        // and one otherwise.
        const int tiers = layout.key == "fb5" ? 3 : layout.key == "fb6" || layout.key == "pk" ? 0 : 1;
        for (int tier = 1; tier <= tiers; ++tier) {
            game.enter({.stage = layout.key, .tier = tier});
            for (const SpawnRow& row : spawnRows(Consts::ENEMYXML)) {
                SCOPED_TRACE(fmt::format("stage {}, type {} at {}", Consts::ENEMYXML, row.type, row.xPos));
                const Ptr<EnemyManager> enemy = EnemyPool::getInstance().idle(row.type);
                ASSERT_TRUE(enemy);
                // An enemy is judged by its middle: at xPos 800 and 100 wide, it drops at 850.
                // That must lie strictly between the left edge of the first block and the right
                // edge of the last.
                const double dropX = row.xPos + enemy->width() / 2;
                EXPECT_GT(dropX, layout.blocks.front().x);
                EXPECT_LT(dropX, layout.blocks.back().right());
                ++points;
                enemies += row.totalNum;
            }
        }
    }
    // The totals catch rows that are lost or read twice, which the checks on each row would not
    // notice.
    EXPECT_EQ(points, 451);
    EXPECT_EQ(enemies, 949);
}

TEST(Camera, HoldsAtTheLockUntilTheWaveIsBeatenAndKeepsTheHudStill) {
    Skirmish game({});
    const ViewController& camera = *game.stage()._viewController;
    // This point belongs to the next screen and releases late, so a wave is still outstanding when
    // the camera gets there.
    addPoint({.xPos = 1900, .type = 2, .interval = 9, .stopPointIdx = 1, .totalNum = 1});
    const auto frog = game.release(1, 300);
    // The condition itself moves the hero 10 further each time it is asked.
    game.endureUntil([&] { return (game.heroX += 10) > 1300; });
    const double locked = viewLeft();
    // The hero is past 1300, but the view stays near 400 because the frog is alive.
    EXPECT_NEAR(locked, 400, 20);
    EXPECT_TRUE(camera.isLockPoint());
    EXPECT_FALSE(game.find("gogo"));

    game.slay(*frog);
    game.endureUntil([&] { return camera.stopNum() == 1; }, 10);
    EXPECT_TRUE(game.find("gogo"));
    game.endureUntil([&] { return (game.heroX += 10) > 2200; });
    EXPECT_EQ(camera.getCurrentScreen(), 2);
    EXPECT_NEAR(viewLeft(), 1424, 20);
    // The HUD lives in stage coordinates, so it must move along with the view to look still.
    EXPECT_NEAR(HeadBase::getInstance().x, viewLeft() + HeadBase::kHomeX, 1e-6);

    game.heroX = 450;
    game.retry();
    EXPECT_EQ(viewLeft(), 0);
    EXPECT_EQ(HeadBase::getInstance().x, HeadBase::kHomeX);
}

TEST(Camera, FollowsTheHeroBackButNotPastTheStart) {
    Skirmish game({});
    game.endureUntil([&] { return (game.heroX += 10) > 850; });
    EXPECT_GT(viewLeft(), 200);
    game.endureUntil([&] { return (game.heroX -= 10) < 300; });
    EXPECT_EQ(viewLeft(), 0);
}

TEST(StageWorld, SurvivesAnOverlayAndCountsEachPlayOfTheSecondDungeon) {
    Skirmish game({.stage = "fb2"});
    // A reference, so later checks read the live counter.
    const int& plays = game.hero().data.levelTotalTime[10][1];
    const auto jackal = game.release(15, 400);
    const int timer = game.stage().gameTimer;
    ChangeWorld::change(ChangeWorld::PACKAGEPANEL_WORLD);
    game.step(20);
    ChangeWorld::resume();
    game.step();
    EXPECT_TRUE(jackal->onStage());
    // The 20 frames under the panel do not count; only the one after resuming does.
    EXPECT_EQ(game.stage().gameTimer, timer + 1);
    EXPECT_EQ(plays, 1);

    game.retry();
    EXPECT_FALSE(jackal->world);
    // A new play must not add its walls to those of the last.
    EXPECT_EQ(game.count("WALL"), 2);
    EXPECT_EQ(plays, 2);
}

TEST(Traps, AreSetOncePerPlayAndHurtByTier) {
    Skirmish game({.stage = "fb5", .tier = 2});
    BaseWorld& stage = game.stage();
    stage.isNotShake = false;
    // Scrolls to a place, lets one frame set the traps there, then opens and closes a panel.
    // Coming back must not set them a second time, or the counts below would double.
    const auto visit = [&](double scroll, double heroX) {
        stage.x = -scroll;
        game.heroX = heroX;
        game.endure();
        ChangeWorld::change(ChangeWorld::PACKAGEPANEL_WORLD);
        game.step();
        ChangeWorld::resume();
        game.step(2);
    };
    const auto nextLoss = [&] {
        double loss = 0;
        // The condition plays a frame of its own to learn the loss, and the search ends at the
        // first one that hurts.
        game.endureUntil([&] { return (loss = game.endure()) > 0; }, 200);
        // Defence is added back, so the result is the trap's own force and does not depend on the
        // hero's strength.
        return loss + game.hero().data.defense();
    };

    visit(1584, 2350);
    EXPECT_EQ(trapsOf<fb5arrow>(stage).size(), 10);
    EXPECT_GE(nextLoss(), 499);

    visit(2400, 2900);
    visit(3600, 5100);
    EXPECT_EQ(trapsOf<fb5arrow>(stage).size(), 0);
    EXPECT_EQ(trapsOf<fb5stakes>(stage).size(), 3);
    EXPECT_EQ(trapsOf<fb5stakes1>(stage).size(), 1);
    EXPECT_NEAR(nextLoss(), 600, 1);
    // The stakes also push the hero back, more than 50 to the left of where he was put.
    EXPECT_LT(heroCentre().x, game.heroX - 50);
}

TEST(LoadingScreen, GreetsANewPlayerAndGivesOthersATip) {
    Skirmish game({});
    for (const bool isNew : {true, false}) {
        Consts::isNewGame = isNew;
        int greetings = 0;
        for (int road = 0; road < 3; ++road) {
            takeLoadingRoad(road::kVillage);
            game.waitForWorld(Consts::LOADING_WORLD);
            EXPECT_TRUE(game.sees("正在努力加载中..."));
            greetings += game.sees("欢迎来到铁誓关");
            game.waitForWorld(Consts::VILLAGE_WORLD);
        }
        // A new player must be greeted on all three trips; for others it is enough that this does
        // not happen every time.
        EXPECT_EQ(greetings == 3, isNew);
    }
    // The enemies made for the stage are released once the hero is back in the village.
    EXPECT_FALSE(EnemyPool::existing());
}

} // namespace
} // namespace iron
