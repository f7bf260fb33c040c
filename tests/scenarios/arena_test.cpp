/*
 * Plays the arena from end to end: a character arrives, enters the lobby, challenges an opponent
 * and comes back, and the tests read both the screen and the hero's data. A duel is either fought
 * by the bot or ended by emptying the opponent's health. Opponents are built from text records
 * kept by the server, so a character saved by one account can be met by another. Logging in again
 * afterwards tells what was stored from what merely sat in memory. Other tests hold back answers
 * or move the clock to reach time-outs and the next day.
 */
#include "drive/arena_shortcut.h"
#include "drive/fight.h"
#include "drive/hero_shortcut.h"
#include "game/account/game_save_and_load.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/hero/base_hero_entity.h"
#include "game/net/user_data_service.h"
#include "game/pk/pk_consts.h"
#include "game/pk/pk_end_entitydo.h"
#include "game/stage/loading_road.h"
#include "support/test_game.h"

namespace iron {
namespace {

using drive::arriveAs;
using drive::enterLobby;
using drive::Harness;

// Looks the hero up on each call, because arriving as another character or loading again can
// replace it.
HeroData& player() {
    return Consts::hero->data;
}

int tickets() {
    return GameSaveAndLoad::getInstance().ticket();
}

// Lets the bot fight in short rounds until the duel is decided, with 200 rounds as the limit. A
// failed assertion leaves this helper only, and the calling test goes on.
void fightToTheEnd(Harness& game) {
    // The bot rests at a death, after which Guan Yu may rise again.
    for (int round = 0; round < 200 && !PKEndEntitydo::isDecided(); ++round) {
        drive::fight(game, 100);
        game.step();
    }
    ASSERT_TRUE(PKEndEntitydo::isDecided());
}

// Needs the arena to be up first, as the opponent is read from it. Returns once the lobby's text
// shows again.
void winAtOnce(Harness& game) {
    game.waitForWorld(Consts::PK_WORLD);
    PkConsts::pk1v1Hero->data.setCurrentHP(0);
    game.waitFor("heroinfotxt");
}

/// What the server holds of the character, in place of the running one.
void reload(Harness& game) {
    // These frames let calls already under way finish before the log-in starts afresh.
    game.step(5);
    drive::logIn(game);
    ASSERT_TRUE(GameSaveAndLoad::getInstance().gameLoad(Consts::saveIndex));
}

TEST(ArenaScenario, AWinFromTheMapClimbsTheLadderAndIsSaved) {
    TestGame game;
    arriveAs(game, kRoleGuan, 20);
    takeLoadingRoad(road::kLevelMap);
    game.waitFor("pkbtn");
    game.press("pkbtn");
    game.waitFor("heroinfotxt");
    EXPECT_TRUE(game.sees("Lv:20     当前排名:21     战功值:5     我的成绩:0胜0负"));

    // Two fingers in one frame start one duel.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        for (const int finger : {0, 1})
            game.touch(finger, phase, Harness::centreOf(*game.find("renkuang" + std::to_string(finger))));
    game.waitForWorld(Consts::PK_WORLD);
    EXPECT_FALSE(game.find("addbtn"));
    fightToTheEnd(game);
    EXPECT_TRUE(game.sees("战功值+10,声望值+10"));

    game.waitFor("heroinfotxt");
    // The win adds 10 points to the 5 at the start, lifts the rank from 21 to 17 and uses one of
    // two challenges. Had both fingers counted, none would be left.
    EXPECT_TRUE(game.sees("当前排名:17     战功值:15     我的成绩:1胜0负"));
    EXPECT_TRUE(game.sees("可挑战次数:1/2"));
    game.press("ph");
    game.press("zlph");
    EXPECT_TRUE(game.sees("用户ID:driver(关羽)") && game.find("战功值:15"));
    game.press("closebtn");
    game.waitForWorld(ChangeWorld::SELECTLEVEL_WORLD);

    reload(game);
    EXPECT_EQ(player().prestige, 10);
    EXPECT_EQ(player().pknum, 1);
}

// The pair holds the player's role and then the opponent's, and all combinations are run.
class Pairing : public testing::TestWithParam<std::tuple<int, int>> {};

INSTANTIATE_TEST_SUITE_P(ArenaScenario, Pairing,
                         testing::Combine(testing::Range(0, kRoleCount), testing::Range(0, kRoleCount)));

TEST_P(Pairing, IsFoughtToAWinAndToALoss) {
    const auto [role, opponentRole] = GetParam();
    TestGame game;
    std::vector<std::string> records;
    // At level 30 the player should beat the record of level 14 and lose to that of level 300. The
    // records are taken as text first, since the next arrival replaces the character they
    // describe.
    for (const int level : {14, 300}) {
        arriveAs(game, opponentRole, level);
        records.push_back(player().rankOb());
    }
    arriveAs(game, role, 30);
    enterLobby(game);
    for (const std::string& record : records) {
        drive::startDuel(game, record);
        fightToTheEnd(game);
        // Holds after both rounds: the first duel is the one win, and the second must not add
        // another.
        EXPECT_EQ(player().pk1Vs1Win, 1);
        game.waitFor("heroinfotxt");
    }
    EXPECT_EQ(player().pk1Vs1Lost, 1);
    EXPECT_THAT(std::pair(player().pk1Vs1Score, player().prestige),
                testing::AnyOf(std::pair(20, 15), std::pair(16, 13)));
}

TEST(ArenaScenario, TwoAccountsMeetEachOthersCharacters) {
    TestGame game;
    arriveAs(game, kRoleZhang, 12);
    enterLobby(game);
    const std::string first = player().rankOb();

    drive::logIn(game, "rival", "rival-password");
    arriveAs(game, kRoleLiu, 16);
    enterLobby(game);
    EXPECT_TRUE(game.sees("ID:driver\n排名:21"));
    game.press("renkuang3");
    // The opponent's record must come back from the server exactly as the first account left it.
    EXPECT_EQ(PkConsts::pk1v1Hero->data.rankOb(), first);
    winAtOnce(game);

    drive::logIn(game);
    arriveAs(game, kRoleZhang, 12);
    enterLobby(game);
    // After the rival's win the first account stands at 22, one below the rival.
    EXPECT_TRUE(game.sees("ID:rival\n排名:21") && game.sees("当前排名:22"));
}

TEST(ArenaScenario, HostileRecordsCostNoChallengeOrGiveAFairDuel) {
    TestGame game;
    arriveAs(game, kRoleLiu, 10);
    // The account's characters in the second and third slots, the player's being in the first.
    int character = 1;
    for (const char* record : {"吕布|50|", "张飞|-7|1$9$99$0$Hero,$1e9*22*|99|||||||||||9|9|x|-3"})
        UserDataService::ToAddPVPInfo(205, Consts::uid, Consts::uname, record, ++character * 10000);
    enterLobby(game);
    game.press("ph");
    game.press("tz");
    game.press("renkuang2");
    // pknum counts the challenges left, so 2 means that the first record was refused at no cost.
    EXPECT_EQ(player().pknum, 2);
    // The second record has a negative level and broken lists, yet has to give a duel that reaches
    // a decision.
    game.press("renkuang3");
    game.waitForWorld(Consts::PK_WORLD);
    fightToTheEnd(game);
}

TEST(ArenaScenario, TheExchangeAndTheRankRewardPayOnceADay) {
    TestGame game;
    arriveAs(game, kRoleLiu, 1);
    player().pk1Vs1Score = 800;
    const int startTickets = tickets();
    for (int day = 1; day <= 2; ++day) {
        enterLobby(game);
        game.press("dh");
        // Costs more than the 800 points held, so nothing may change. The next offer gives 6
        // tickets for 240 points, and the third is refused because that day's exchange is used up.
        game.press("75|1800");
        game.press("6|240");
        game.step(2);
        game.press("1|60");
        EXPECT_TRUE(game.sees("今天已经兑换过、请明天再来吧"));
        // The reward is claimed on two visits to the ranking but must pay 25000 once.
        for (int visit = 0; visit < 2; ++visit) {
            game.press("ph");
            game.step(60);
            game.press("领取");
            game.press("tz");
        }
        // After the second day this means 12 tickets gained, 800 - 480 = 320 points left and 50000
        // in money.
        EXPECT_EQ(tickets(), startTickets + 6 * day);
        EXPECT_EQ(player().pk1Vs1Score, 800 - 240 * day);
        EXPECT_EQ(player().money(), 25000 * day);

        game.advanceClock(24 * 3600);
        enterLobby(game); // Reads the server's clock.
        takeLoadingRoad(road::kVillage);
        game.waitForWorld(ChangeWorld::VILLAGE_WORLD);
    }
}

TEST(ArenaScenario, ASpentChallengeIsBoughtBackButAFullCountIsNotCharged) {
    TestGame game;
    arriveAs(game, kRoleLiu, 1);
    GameSaveAndLoad::getInstance().TicketsCommit(50);
    game.step(3);
    enterLobby(game);
    // Uses up both challenges, so that the third attempt is refused.
    for (int duel = 0; duel < 2; ++duel) {
        game.press("renkuang0");
        winAtOnce(game);
    }
    game.press("renkuang0");
    EXPECT_TRUE(game.sees("Pk次数不足"));

    const int before = tickets();
    game.press("Clearbtn");
    EXPECT_TRUE(game.sees("清除时间需要花:9点券"));
    game.press("确定");
    game.step(2);
    EXPECT_TRUE(game.sees("可挑战次数:1/2"));
    game.press("Clearbtn");
    // The question stays open while the missing challenge comes back by itself. By the time it is
    // confirmed the count is full, and no second payment of 9 may be taken.
    game.step(600 * 30);
    game.press("确定");
    game.step(2);
    EXPECT_EQ(player().pknum, 2);
    EXPECT_EQ(tickets(), before - 9);

    reload(game);
    EXPECT_EQ(player().pknum, 1) << "as saved with the payment";
}

TEST(ArenaScenario, AnAnswerAfterTheTimeOutOpensNothing) {
    TestGame game;
    arriveAs(game, kRoleLiu, 1);
    // Held before entering, so that the lobby waits for an answer until its time runs out and the
    // player is sent back to the map.
    game.holdAnswers("rank/addpvpinfo");
    takeLoadingRoad(road::kArenaLobby);
    game.waitForWorld(Consts::PKPANLE_WORLD);
    game.step(TipUtil::kWaitFrames);
    game.waitForWorld(ChangeWorld::SELECTLEVEL_WORLD);
    game.press("确定");
    // The late answer must not enter the character in the arena after all.
    game.releaseAnswers();
    game.step(10);
    EXPECT_FALSE(player().isCommit);

    enterLobby(game);
    game.holdAnswers("rank/querypvpinfobylimit");
    game.press("ph");
    game.step(TipUtil::kWaitFrames);
    game.waitForWorld(ChangeWorld::SELECTLEVEL_WORLD);
    game.press("确定");
    // Starts a new spinner on the map, which the late answer to the old query must not stop.
    TipUtil::getWaitTip();
    game.releaseAnswers();
    game.step(10);
    EXPECT_GT(TipUtil::waittime, 0) << "another screen's spinner keeps running";
}

} // namespace
} // namespace iron
