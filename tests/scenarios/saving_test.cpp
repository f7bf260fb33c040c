/*
 * Plays the game against its test server and checks that what is saved is what comes back. A test
 * changes the live profile or the local save object, calls gameSave or a ticket request, steps
 * frames so that answers can arrive, and then compares the server's copy or the reloaded game.
 * Faults such as held, failed or reordered answers are set before the request they should meet.
 * The save object, the hero and the save index are global, so the order of loading, editing and
 * saving matters.
 */
#include "common/scratch_folder.h"
#include "game/core/tip_util.h"
#include "game/net/server_timer_util.h"
#include "support/hero_game.h"
#include "support/rich_record.h"

namespace iron {
namespace {

using testing::ElementsAre;
using wire::Value;

class Saving : public HeroGame {
protected:
    // Counts every commit since the game began, so callers compare with a count taken beforehand.
    [[nodiscard]] long commitsSent() const {
        return std::ranges::count_if(
            game.requests(), [](const std::string& url) { return url.ends_with("commituserdatav2"); });
    }
};

TEST(SavingARichCharacter, KeepsEveryFieldThroughTheServer) {
    TestGame game;
    GameSaveAndLoad& saves = GameSaveAndLoad::getInstance();
    const Value::List rich = richRecord();
    drive::logIn(game);
    saves.saveOb.set("save3", Value::list(rich));
    // A key that the game does not know must survive the round trip too.
    saves.saveOb.set("fromTheFuture", Value::list({1.5, "x"}));
    Consts::saveIndex = "save3";
    ASSERT_TRUE(saves.gameLoad("save3"));
    // With the slot cut to 25 fields after loading, the later ones can come back only from the
    // loaded character.
    saves.saveOb.set("save3", Value::list(Value::List(rich.begin(), rich.begin() + 25)));
    saves.gameSave();
    game.step(2);

    // Emptied so that what is compared below comes from the server, not from memory.
    saves.saveOb = {};
    drive::logIn(game);
    const Value& stored = saves.saveOb.get("save3");
    ASSERT_EQ(stored.size(), record::kFieldCount);
    for (std::size_t field = 0; field < rich.size(); ++field) {
        EXPECT_TRUE(stored.at(field) == rich[field]) << "field " << field;
    }
    EXPECT_EQ(saves.saveOb.get("fromTheFuture").at(1).asText(), "x");
}

TEST_F(Saving, SendsOneCommitAtATimeAndThenOnlyTheNewest) {
    const long before = commitsSent();
    game.holdAnswers("commituserdatav2");
    for (const int gold : {1, 2, 3}) {
        profile().setMoney(gold);
        saves().gameSave();
        game.step();
    }
    // The first save is on its way with its answer held, so those with gold 2 and 3 must wait.
    EXPECT_EQ(commitsSent(), before + 1);

    // The waiting save belongs to the zone that it was made in.
    const std::string zone = UserDataService::platform();
    UserDataService::SetPlatform(zone + "_1");
    game.releaseAnswers();
    game.step(4);
    // One more commit, not two: the save with gold 3 replaces the waiting one with gold 2.
    EXPECT_EQ(commitsSent(), before + 2);
    UserDataService::SetPlatform(zone);
    expectSaved();
}

// A failed commit must not count as still running, or the next save would wait forever.
TEST_F(Saving, GoesOnAfterALostCommit) {
    game.failRequests("commituserdatav2");
    saves().gameSave();
    game.step(2);
    game.restoreNetwork();
    profile().setMoney(77);
    saves().gameSave();
    expectSaved();
}

TEST_F(Saving, NumbersANewCharacterAboveTheOthersOnce) {
    Value::List other = richRecord();
    other[record::kCharacterNumber] = 7;
    saves().saveOb.set("save4", Value::list(other));
    saves().saveidaddok = false;
    saves().gameSave();
    saves().gameSave();
    // The highest other number is 7, so this character gets 8, and the second save must not number
    // it again.
    EXPECT_EQ(storedSave().get("save1").at(record::kCharacterNumber).asInt(), 8);
}

TEST_F(Saving, RefusesADamagedRecordAndLeavesIt) {
    Value::List damaged = richRecord();
    damaged[15] = Value::list({Value::list({999, 0, 0})});
    saves().saveOb.set("save2", Value::list(damaged));
    const auto running = Consts::hero;
    EXPECT_FALSE(saves().gameLoad("save2"));
    EXPECT_EQ(Consts::hero, running);
    EXPECT_TRUE(game.sees("存档已损坏"));
    saves().gameSave();
    // Saving the running character must carry the unreadable record along unchanged.
    EXPECT_TRUE(storedSave().get("save2") == Value::list(damaged));
}

TEST_F(Saving, EachTicketRequestEndsForItsOwnCaller) {
    std::vector<std::string> told;
    const auto tell = [&told](std::string who) {
        return [&told, who](bool confirmed) { told.push_back(who + (confirmed ? "+" : "-")); };
    };
    saves().TicketsMinus(500, tell("overdraft"));
    game.step(2);
    EXPECT_TRUE(game.sees("点券扣除失败"));
    game.press("确定");

    game.holdAnswers("ticket/add");
    saves().TicketsCommit(10, tell("ten"));
    game.step();
    saves().TicketsCommit(20, tell("twenty"));
    game.step();
    // Answers come in reverse, twenty before ten; the older answer arriving last must still leave
    // the balance at 30.
    game.releaseAnswers(true);
    game.step(2);
    EXPECT_EQ(saves().ticket(), 30);
    EXPECT_EQ(saves().saveOb.get("ticket").asInt(), 30);

    game.failRequests("ticket/minus");
    saves().TicketsMinus(5, tell("late"));
    game.step(2);
    EXPECT_TRUE(game.sees(TipUtil::kTimeOutText));
    EXPECT_EQ(saves().ticket(), 30);
    // The request that timed out has told its caller nothing yet, because its outcome is still
    // open.
    EXPECT_THAT(told, ElementsAre("overdraft-", "twenty+", "ten+"));
    game.press("确定");
    game.restoreNetwork();
    game.step(4 * kFramesPerSecond);
    // The test does not ask again: the game repeats the request itself, and 30 - 5 leaves 25.
    EXPECT_EQ(saves().ticket(), 25);
    EXPECT_THAT(told, ElementsAre("overdraft-", "twenty+", "ten+", "late+"));
}

/// A stored record whose revive counts lie below nothing, loaded by the player's own road, shows none.
TEST(ADamagedRecord, ShowsNoReviveCountBelowNothingInTheVillage) {
    // Both runs use this folder, which is how the second finds the record stored by the first.
    const ScratchFolder folder;
    const drive::HarnessOptions options{.data = folder.path()};
    inEarlierRun([&] {
        TestGame game(options);
        drive::logIn(game);
        Value::List damaged = richRecord();
        // The smallest int is the harshest case, since negating it overflows.
        damaged[21] = std::numeric_limits<int>::min();
        damaged[22] = Value::list({-5, 2});
        GameSaveAndLoad::getInstance().saveOb.set("save1", Value::list(damaged));
        std::optional<int> stored;
        // Committed directly, so that no load or save of a character can mend the fields first.
        // The callback writes to a local, hence the wait below.
        UserDataService::ToCommitUserData(
            Consts::uid, Consts::uname, wire::getFakeData(GameSaveAndLoad::getInstance().saveOb, 0.5),
            UserDataService::platform(), [&](const auto& answer) { stored = answer.value().Result; });
        game.stepUntil([&] { return stored.has_value(); }, "the damaged save");
        EXPECT_EQ(stored, 1);
        game.quit();
    });
    TestGame game(options);
    Consts::firstOpenGame = true; // Keeps the notice board from covering the drawer.
    game.waitFor("startgame");
    game.press("开始游戏");
    game.waitFor("刘备 Lv37");
    game.stepUntil([] { return TipUtil::waittime == 0; }, "the balance");
    game.press("开始游戏");
    game.waitForWorld(ChangeWorld::VILLAGE_WORLD);
    game.press("addbtn");
    game.step(20);
    EXPECT_EQ(dynamic_cast<TextField&>(*game.find("txtfh")).text, "0");
    EXPECT_EQ(Consts::hero->data.reviveGold, 0);
    EXPECT_EQ(Consts::hero->data.freeReviveNum, 0);
}

TEST(ALoadedCharacter, LosesATimeLimitedPieceWhenTheServerClockHasPassedIt) {
    TestGame game;
    drive::logIn(game);
    GameSaveAndLoad::getInstance().saveOb.set("save1", Value::list(richRecord()));
    Consts::saveIndex = "save1";
    ASSERT_TRUE(GameSaveAndLoad::getInstance().gameLoad("save1"));
    const PackageData& bags = *Consts::hero->data.bagsData;
    const auto readClockAfter = [&game](int days) {
        game.advanceClock(days * 86'400);
        Consts::sertimer().gettime();
        game.step(2);
    };
    // Days add up: 9 keep the suit, and 3 more make 12, past its limit.
    readClockAfter(9);
    EXPECT_NE(bags.usedArray[kSlotSuit], nullptr);
    readClockAfter(3);
    EXPECT_EQ(bags.usedArray[kSlotSuit], nullptr);
    // The expired piece is gone, not moved to the repository, and the sword beside it stays.
    EXPECT_TRUE(bags.repositoryArray.empty());
    EXPECT_NE(bags.usedArray[kSlotSword], nullptr);
}

} // namespace
} // namespace iron
