/*
 * Plays the paths that a player meets most: login, the first level, defeat and revival, dungeons,
 * replays, settings, gift codes and a tour of the screens. The tests work through touches and keys
 * where the path itself matters, and elsewhere set the profile or call a shortcut to reach the
 * moment in question. The helpers share the current game through Consts and ChangeWorld, so they
 * need a TestGame with a hero already in it. They also leave the game on a certain screen, such as
 * the defeat screen, on which the next press depends.
 */
#include "drive/fight.h"
#include "drive/hero_shortcut.h"
#include "drive/player.h"
#include "drive/staging.h"
#include "drive/tour.h"
#include "game/account/game_save_and_load.h"
#include "game/controls/direction_button.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/goods/meteria.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"
#include "game/levelflow/enter_point_panel.h"
#include "game/levelflow/play_rules.h"
#include "game/levelflow/stage_counters.h"
#include "platform/key.h"
#include "support/test_game.h"

namespace iron {
namespace {

using namespace drive;

// The most frames that one fight may take before it is given up.
constexpr int kLongFight = 30'000;
constexpr const char* kWelcomeCode = "TIESHIGUAN6618";

HeroData& profile() {
    return Consts::hero->data;
}

// Needs a stage as the current world. Only the health is set here: the game itself has to notice
// it and change to the defeat screen, which is the screen on return.
void fall(Harness& game) {
    emptyStage(game);
    profile().setCurrentHP(0);
    game.waitForWorld(ChangeWorld::LOSE_WORLD);
}

// Opens the exit directly, so no boss has to be beaten, then goes through the card draw. On return
// the buttons for a replay or the map can be pressed.
void takeTheExit(Harness& game) {
    emptyStage(game);
    EnterPointPanel::open();
    game.waitFor("enterpoint");
    game.press("enterpoint");
    drawCard(game);
}

// Leaves the gift panel open with whatever the server's answer put on it. The five frames give the
// check and the claim after it time to be answered.
void redeem(Harness& game, const std::string& code) {
    openFromDrawer(game, "btnset");
    game.press("礼包");
    game.type(code);
    game.press("领取");
    game.step(5);
}

class NewPlayer : public testing::TestWithParam<int> {};

TEST_P(NewPlayer, ClearsTheFirstLevelAndFindsItAllThereNextTime) {
    // The two runs share this folder, so what the second finds of the first has to come from the
    // save. Hero 1 plays on the smaller screen, the others on the larger.
    const HarnessOptions options{.size = GetParam() == 1 ? Size{960, 640} : Size{1280, 720},
                                 .data = makeTemporaryFolder()};
    inEarlierRun([&] {
        TestGame game(options);
        typeLogin(game, "玄德");
        createCharacter(game, 0, GetParam());
        goToMap(game);
        chooseLevel(game, 1);
        // A defeat is followed by a revival as long as coins remain, and the fight goes on from
        // there.
        while (fight(game, kLongFight).outcome == Outcome::Defeated && profile().reviveGold > 0) {
            game.press("复活");
        }
        drawCard(game);
        game.press("关卡选择");
        game.waitForWorld(ChangeWorld::SELECTLEVEL_WORLD);
        profile().prestige = 4321; // Only the save on closing can keep this.
        game.quit();
    });
    {
        TestGame game(options);
        typeLogin(game);
        continueCharacter(game, 0);
        EXPECT_EQ(Consts::role, GetParam());
        EXPECT_GT(profile().level(), 1);
        EXPECT_EQ(profile().prestige, 4321);
        EXPECT_GE(profile().highestScore[0], 200);
        goToMap(game);
        game.press("level1");
        // One play of nine was spent in the earlier run.
        EXPECT_TRUE(game.sees("8/9"));
        EXPECT_FALSE(game.sees("未开放"));
        game.press("closebtn");
        // Clearing the first level opens the second only, so a press on the third must show
        // nothing.
        game.press("level3");
        EXPECT_FALSE(game.sees("第三关"));
        chooseLevel(game, 2);
    }
    std::filesystem::remove_all(options.data);
}

INSTANTIATE_TEST_SUITE_P(EachHero, NewPlayer, testing::Range(0, 3));

// The first revival is the free one and leaves the coin, the second spends it, and the third is
// refused, so diecon stands at 2. The hero stands at 400 because a restart puts him at 100: a
// revival that sent him back to the start would show.
TEST(Defeat, RevivesWhereHeFellAndRetriesFromTheStart) {
    TestGame game;
    arriveAs(game, 0, 5);
    enterStage(game, "level1");
    profile().freeReviveNum = 1;
    profile().reviveGold = 1;
    emptyStage(game);
    standHeroAt(400);
    const double x = Consts::hero->x;
    for (const int coinsLeft : {1, 0}) {
        fall(game);
        game.press("复活");
        EXPECT_EQ(profile().reviveGold, coinsLeft);
        EXPECT_EQ(profile().currentHP(), profile().totalHP());
        EXPECT_EQ(Consts::hero->x, x);
    }
    fall(game);
    game.press("复活");
    EXPECT_TRUE(game.sees("没有复活币"));
    EXPECT_EQ(StageCounters::diecon, 2);

    game.press("重新挑战");
    EXPECT_EQ(game.world(), ChangeWorld::LEVEL_ONE_WORLD);
    EXPECT_EQ(StageCounters::diecon, 0);
    EXPECT_EQ(Consts::hero->x, 100);
    EXPECT_FALSE(Consts::hero->isDead());
    fall(game);
    game.press("关卡选择");
    game.waitForWorld(ChangeWorld::SELECTLEVEL_WORLD);
}

// Each run costs two tokens, a retry as much as a first entry: 5 become 3, then 1, and one is too
// few for the next retry.
TEST(Dungeons, TheFifthChargesTokensForEveryRun) {
    TestGame game;
    arriveAs(game, 0, 30);
    profile().baimafubenopen = true;
    profile().bagsData->setMeteria2Special(*makeMeteria(material::Baimatoken, 5));
    const auto tokens = [] { return profile().bagsData->countOf(material::Baimatoken); };
    goToMap(game);
    game.press("fb5");
    game.press("button60shade");
    EXPECT_TRUE(game.sees("当前等级不够"));
    const Point button = game.centreOf(*game.find("button40"));
    // Both fingers are down on the button before either lifts. The count of 3 afterwards shows
    // that they paid for one run, not two.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) { // Two fingers at once.
        game.touch(1, phase, button);
        game.touch(2, phase, button);
    }
    game.waitForWorld(Consts::LEVEL_FB5_WORLD);
    EXPECT_EQ(Consts::ENEMYXML, 15);
    EXPECT_EQ(tokens(), 3);
    fall(game);
    game.press("重新挑战");
    EXPECT_EQ(tokens(), 1);
    fall(game);
    game.press("重新挑战");
    EXPECT_TRUE(game.sees("白马令不够！"));
    EXPECT_EQ(game.world(), ChangeWorld::LOSE_WORLD);
}

// Six minutes are 360 seconds. The clock jumps 290 of them, and frames cover the rest: up to the
// reading of 60, then 59 seconds with the button still missing, then one more that brings it back.
TEST(Dungeons, TheSecondMakesItsVictorWaitSixMinutes) {
    TestGame game;
    arriveAs(game, 0, 30);
    goToMap(game);
    EXPECT_TRUE(game.find("goldmv"));
    game.press("fb2");
    game.press("fbenter");
    game.waitForWorld(Consts::LEVEL_FB2_WORLD);
    takeTheExit(game);
    EXPECT_FALSE(game.sees("重新挑战"));
    game.press("关卡选择");
    game.waitForWorld(ChangeWorld::SELECTLEVEL_WORLD);
    EXPECT_FALSE(game.find("goldmv"));

    game.advanceClock(290);
    game.press("fb2");
    EXPECT_TRUE(game.sees("今日剩余挑战次数：2/3"));
    game.press("fbentershade");
    game.stepUntil([&] { return game.sees("进攻 00:60"); }, "the last minute");
    game.step(59 * kFramesPerSecond);
    EXPECT_FALSE(game.find("fbenter"));
    game.step(kFramesPerSecond);
    EXPECT_TRUE(game.find("fbenter"));
}

TEST(LevelComplete, AReplayStartsAfreshUntilTheDaysPlaysAreSpent) {
    TestGame game;
    arriveAs(game, 2, 5);
    // Leaves two plays for today: the entry below and its one replay. The second press for a
    // replay is then refused.
    profile().levelTotalTime[0][1] = kLevelPlaysPerDay - 2;
    enterStage(game, "level1");
    // Set for the first run only. The replay has to begin without it, and the score is checked
    // once the replay is over.
    StageCounters::beattack = 30;
    takeTheExit(game);
    game.press("重新挑战");
    EXPECT_EQ(game.world(), ChangeWorld::LEVEL_ONE_WORLD);
    takeTheExit(game);
    EXPECT_GT(profile().highestScore[0], 3590);
    game.press("重新挑战");
    EXPECT_TRUE(game.sees("今天挑战次数已经用完！"));
}

// Nothing here saves by hand: each switch of character or account has to store what was changed
// just before it.
TEST(Settings, SwitchesKeepEachCharactersChangesAndItsDay) {
    TestGame game;
    typeLogin(game, "云长");
    createCharacter(game, 0, 1);
    profile().levelTotalTime[0][1] = 4;
    openFromDrawer(game, "btnset");
    game.press("按键");
    profile().setMoney(777);
    game.press("切换角色");
    createCharacter(game, 1, 2);
    // The press on the first character's setting turned this off for him alone; a new character
    // starts with it on.
    EXPECT_TRUE(profile().isyaogan);

    goToMap(game);
    chooseLevel(game, 1);
    openFromDrawer(game, "btnset");
    game.press("切换账号");
    // From a stage the account cannot be switched, so the way leads through the village first.
    EXPECT_TRUE(game.sees("请先回小镇"));
    game.press("返回小镇");
    game.waitForWorld(ChangeWorld::VILLAGE_WORLD);
    openFromDrawer(game, "btnset");
    game.press("切换账号");
    typeLogin(game, "翼德");
    // The second account must not see the characters of the first.
    EXPECT_FALSE(game.find("continuegame"));
    createCharacter(game, 0, 0);

    openFromDrawer(game, "btnset");
    game.press("切换账号");
    typeLogin(game, "云长");
    continueCharacter(game, 0);
    EXPECT_EQ(Consts::role, 1);
    EXPECT_EQ(profile().money(), 777);
    EXPECT_FALSE(profile().isyaogan);
    EXPECT_EQ(playsToday(profile(), 1), 4);
}

// The sums at the end are those of a single grant, though the code was sent in twice.
TEST(GiftCodes, AreGrantedOnce) {
    TestGame game;
    arriveAs(game, 0, 1);
    redeem(game, kWelcomeCode);
    EXPECT_TRUE(game.sees("恭喜你成功兑换礼包"));
    game.press("确定");
    game.type(kWelcomeCode);
    game.press("领取");
    game.step(5);
    EXPECT_FALSE(game.sees("恭喜"));
    EXPECT_EQ(TipUtil::waittime, 0);
    EXPECT_EQ(profile().money(), 5000);
    EXPECT_EQ(GameSaveAndLoad::getInstance().ticket(), 300);
}

TEST(GiftCodes, AnAttemptEndsWhenTheServerFailsAndALateClaimStillPays) {
    TestGame game;
    arriveAs(game, 0, 1);
    // The request succeeds with status 200, but its body cannot be read, which must end the
    // attempt like a server that never answers.
    game.failRequests("events", {.ok = true, .status = 200, .body = "garbage"});
    redeem(game, kWelcomeCode);
    EXPECT_TRUE(game.sees(TipUtil::kTimeOutText));
    EXPECT_TRUE(game.find("shade"));
    game.press("确定");

    game.restoreNetwork();
    game.press("领取"); // The check is answered within the press, and the claim goes out.
    // Held only after the press, so it is the claim that waits and not the check. Twice the
    // waiting time passes with nothing paid, and the answer released after that must still bring
    // the money.
    game.holdAnswers("events");
    game.step(2 * TipUtil::kWaitFrames);
    EXPECT_EQ(profile().money(), 0);
    ChangeWorld::resume();
    game.step();
    game.releaseAnswers();
    game.step(5);
    EXPECT_EQ(profile().money(), 5000);
}

TEST(GiftCodes, TheEnterKeyStartsNoSecondAttemptDuringTheWait) {
    TestGame game;
    arriveAs(game, 0, 1);
    game.holdAnswers("events");
    openFromDrawer(game, "btnset");
    game.press("礼包");
    game.type(kWelcomeCode);
    // Counted with the code typed but not yet sent. The first Enter adds one request; the second
    // falls into the wait and must add none.
    const std::size_t sent = game.requests().size();
    for (int press = 0; press < 2; ++press) {
        game.key(Key::ENTER, true);
        game.key(Key::ENTER, false);
        game.step();
    }
    EXPECT_EQ(game.requests().size(), sent + 1);
}

class TourLeg : public testing::TestWithParam<std::string> {};

TEST_P(TourLeg, FindsEveryPictureSoundAndCharacter) {
    TestGame game;
    // A leg that returned nothing would have visited nothing, so an empty result fails.
    EXPECT_THAT(tour(game, {}, GetParam()), testing::Not(testing::IsEmpty()));
}

// The legs' names become test names, so they have to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Tour, TourLeg, testing::ValuesIn(tourLegs()),
                         [](const auto& leg) { return leg.param; });

} // namespace
} // namespace iron
