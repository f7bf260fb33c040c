/*
 * Plays the way from the title menu to the village: logging in, choosing, creating or deleting a
 * character, picking a zone, switching accounts, and meeting a server that is slow, silent or
 * unwilling. The helpers press through the login and the village entry, while the fixture keeps
 * one data folder, so that a later TestGame finds the saves and the remembered login of an earlier
 * one. Server settings go into that folder before the game is constructed. Most failures are
 * staged by holding answers, replacing them or moving the clock, and are judged by the texts and
 * buttons on screen.
 */
#include "common/scratch_folder.h"
#include "game/account/game_save_and_load.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/hero/base_hero_entity.h"
#include "game/net/server_timer_util.h"
#include "platform/device_store.h"
#include "platform/runtime.h"
#include "support/test_game.h"
#include "wire/body.h"
#include "wire/json.h"

#include <fstream>

namespace iron {
namespace {

// The start screen's own time-out text, which the tests keep apart from the dialog layer's
// TipUtil::kTimeOutText.
constexpr const char* kNoNetwork = "网络不给力呀";

// Leaves the game a few frames after the login button, enough for the answers to arrive unless a
// test holds them. The name is typed without pressing its field, while the password field has to
// be pressed first.
void logIn(TestGame& game, const char* password = "peach-garden") {
    game.waitFor("startgame");
    game.press("开始游戏");
    game.waitFor("loginname");
    game.type("云长");
    game.press("loginpassword");
    game.type(password);
    game.press("登录");
    game.step(4);
}

void enterVillage(TestGame& game) {
    game.press("开始游戏");
    game.waitForWorld(ChangeWorld::VILLAGE_WORLD);
    game.step(3);
}

void answerSaveQuery(TestGame& game, const wire::Json& answer) {
    // The replacement is a well-formed reply with status 200, so the game gets past the transport
    // and has to judge the content itself.
    game.failRequests("queryuserdata", {true, 200, wire::encodeBody(wire::writeJson(answer))});
}

auto countRequests(const TestGame& game, std::string_view path) {
    return std::ranges::count_if(game.requests(),
                                 [&](const auto& url) { return url.find(path) != url.npos; });
}

/// Steps a wait to its time-out one frame at a time: from the frame of the time-out on, the start screen's
/// own box shows, and the dialog layer's never does, not even for a frame.
void expectOnlyTheStartScreensTimeOutBox(TestGame& game) {
    // Without a running wait the loop would end at once and prove nothing.
    ASSERT_GT(TipUtil::waittime, 0);
    for (int frame = 0; frame < TipUtil::kWaitFrames && TipUtil::waittime > 0; ++frame) {
        game.step();
        // Checked after every single step, including the one in which the wait runs out, because a
        // box that shows for one frame would slip through a longer step.
        ASSERT_FALSE(game.sees(TipUtil::kTimeOutText)) << "frame " << frame;
    }
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(TipUtil::waittime, 0);
        EXPECT_TRUE(game.sees(kNoNetwork));
        EXPECT_FALSE(game.sees(TipUtil::kTimeOutText));
        game.step();
    }
}

/// A data folder, for tests that start the game more than once or change the server's settings.
class StartScreen : public testing::Test {
protected:
    // Call it before constructing the TestGame that is to use the settings. The temporary stream
    // closes at the end of the statement, so the file is complete by then.
    void configure(const char* settings) const { std::ofstream(folder.path() / "server.json") << settings; }

    void makeGuanYuInAnEarlierRun() const {
        inEarlierRun([&] {
            TestGame game(options);
            logIn(game);
            game.press("guan");
            enterVillage(game);
            game.quit();
        });
    }

    // Has to stay above options, whose initialiser reads its path. Being declared first, it is
    // also destroyed last.
    ScratchFolder folder;
    drive::HarnessOptions options{.data = folder.path()};
};

TEST_F(StartScreen, RemembersTheLoginAndFillsTheChosenSlot) {
    makeGuanYuInAnEarlierRun();
    TestGame game(options);
    game.waitFor("startgame");
    game.press("开始游戏");
    game.waitFor("关羽 Lv1");
    game.step(3);
    // Slots are numbered from 0 on screen but from 1 in the save, so slot 3 is stored as save4.
    // Going back and choosing it again must still fill that slot.
    game.press("3");
    game.press("返回");
    game.press("3");
    game.press("zhang");
    enterVillage(game);
    const wire::Value& save = GameSaveAndLoad::getInstance().saveOb;
    EXPECT_EQ(save.get("save1").at(0).asInt(), kRoleGuan);
    EXPECT_EQ(save.get("save4").at(0).asInt(), kRoleZhang);
}

TEST_F(StartScreen, DeletingTheLastCharacterLeadsToANewOneWithNoWayBack) {
    makeGuanYuInAnEarlierRun();
    TestGame game(options);
    game.waitFor("startgame");
    game.press("开始游戏");
    game.step(6);
    game.press("删除角色");
    game.press("取消");
    EXPECT_TRUE(game.sees("关羽 Lv1"));
    game.press("删除角色");
    game.press("确定");
    EXPECT_FALSE(game.find("返回"));
    // No role is pressed here, so the new character takes the preselected one, and it must land in
    // the slot that the deletion freed.
    enterVillage(game);
    EXPECT_EQ(Consts::role, kRoleLiu);
    EXPECT_EQ(Consts::saveIndex, "save1");
}

TEST_F(StartScreen, ARefusedTokenAsksForThePasswordWhichMustBeRight) {
    makeGuanYuInAnEarlierRun();
    TestGame game(options);
    // Overwrites the remembered token after the game is constructed but before the menu uses it,
    // so the start falls back to the login form.
    DeviceStore::write("login local", "revoked");
    logIn(game, "peach-garde");
    EXPECT_TRUE(game.sees("密码不正确"));
    // The typed password must not be readable on screen.
    EXPECT_FALSE(game.sees("peach"));
    // The field keeps its text after the refusal, so this one letter completes "peach-garde" to
    // the right password.
    game.type("n");
    game.press("登录");
    game.waitFor("关羽 Lv1");
}

/// Saves a level-7 hero after `refuse` has made the server refuse the game's token, and expects the game to
/// ask for the password and then store that save, as the next start shows.
void expectASaveThroughARefusedToken(const drive::HarnessOptions& options,
                                     const std::function<void(TestGame&)>& refuse) {
    inEarlierRun([&] {
        TestGame game(options);
        logIn(game);
        enterVillage(game);
        // Comes after the village is entered, so the login and the first loading still use a good
        // token and the save below is what meets the refusal.
        refuse(game);
        Consts::hero->data.setLevel(7);
        GameSaveAndLoad::getInstance().gameSave();
        game.waitFor("loginpassword");
        game.type("peach-garden");
        game.press("登录");
        game.step(4);
        EXPECT_FALSE(game.find("loginpassword"));
    });
    // A fresh game reads the level back from the server, which the memory of the first one could
    // not prove.
    TestGame game(options);
    game.waitFor("startgame");
    game.press("开始游戏");
    game.waitFor("刘备 Lv7");
}

TEST_F(StartScreen, ATokenRefusedDuringPlayAsksForThePasswordAndSavesAgain) {
    expectASaveThroughARefusedToken(options, [](TestGame&) { Http::setBearerToken("revoked"); });
}

TEST_F(StartScreen, ATokenUnusedForAMonthAsksForThePasswordAndSavesAgain) {
    constexpr double kMonthSeconds = 31 * 86'400;
    expectASaveThroughARefusedToken(options, [](TestGame& game) { game.advanceClock(kMonthSeconds); });
}

TEST_F(StartScreen, BothSwitchesReadTheClockAndTheAccountSwitchRevokesTheToken) {
    Consts::firstOpenGame = true;
    TestGame game(options);
    logIn(game);
    // Kept because the account switch erases it from the device, and the last step needs it again.
    const std::string token = DeviceStore::read("login local").value();
    for (const char* choice : {"切换角色", "切换账号"}) {
        enterVillage(game);
        const int today = Consts::sertimer().Day;
        ChangeWorld::change(ChangeWorld::SETPANEL_WORLD);
        game.waitFor(choice);
        game.advanceClock(86'400);
        // With the time answer held, the day must stay as it was after the switch. It moves on by
        // one only at the release, which shows that the switch itself asks for the time.
        game.holdAnswers("gettime");
        game.press(choice);
        game.waitForWorld(ChangeWorld::MUNE_WORLD);
        game.step(5);
        EXPECT_EQ(Consts::sertimer().Day, today);
        game.releaseAnswers();
        game.step(5);
        EXPECT_EQ(Consts::sertimer().Day, today + 1);
    }
    EXPECT_FALSE(DeviceStore::read("login local"));
    // Puts the old token back on the device. Its refusal shows that the switch also revoked it on
    // the server and did not merely forget it here.
    DeviceStore::write("login local", token);
    game.press("开始游戏");
    game.step(2);
    EXPECT_TRUE(game.sees("登录已失效"));
}

TEST_F(StartScreen, TheNextLoginWaitsForASlowSaveAndInheritsNoTickets) {
    Consts::firstOpenGame = true;
    configure(R"({"startingTickets": 50})");
    TestGame game(options);
    GameSaveAndLoad& saves = GameSaveAndLoad::getInstance();
    logIn(game);
    enterVillage(game);
    ASSERT_EQ(saves.ticket(), 50);
    game.holdAnswers("commituserdatav2");
    // This save leaves before the hero reaches level 7 and is then held. The level set on the next
    // line must still be stored before anyone can log in again.
    saves.gameSave();
    Consts::hero->data.setLevel(7);
    ChangeWorld::change(ChangeWorld::SETPANEL_WORLD);
    game.waitFor("切换账号");
    game.press("切换账号");
    game.stepUntil([&] { return game.sees(kNoNetwork); }, "the time-out", 2 * TipUtil::kWaitFrames);
    game.press("确定");
    // While the save is unanswered the login form stays shut, even after the time-out box is
    // confirmed.
    ASSERT_FALSE(game.find("loginname"));

    game.releaseAnswers();
    game.step(10);
    // With the balance query failing, the 50 tickets of the previous login must not show through,
    // so the balance reads 0.
    game.failRequests("ticket/query");
    logIn(game);
    EXPECT_TRUE(game.sees("刘备 Lv7"));
    EXPECT_EQ(saves.ticket(), 0);
}

TEST_F(StartScreen, TheZoneListScrollsUnderADragAndPicksAtATap) {
    configure(R"({"zoneCount": 15})");
    TestGame game(options);
    game.waitFor("zonebox");
    game.press("zonebox");
    const Point cell = game.centreOf(*game.find("zone7"));
    // The drag starts on a zone's cell, so it must count as scrolling and not as a tap on that
    // zone. The server id therefore stays "0" until zone13 is pressed.
    game.drag(cell, cell + Point{0, -200});
    game.step(60);
    EXPECT_EQ(Consts::serverId, "0");
    game.press("zone13");
    EXPECT_EQ(Consts::serverId, "13");
    EXPECT_FALSE(game.sees("所有的服务器"));
}

TEST_F(StartScreen, ALateSaveIsIgnoredOnceAnotherZoneIsChosen) {
    makeGuanYuInAnEarlierRun();
    TestGame game(options);
    game.waitFor("startgame");
    game.holdAnswers("queryuserdata");
    game.press("开始游戏");
    // Runs past the time-out while the query for the first zone is still open, so its answer can
    // arrive after the zone has changed.
    game.step(TipUtil::kWaitFrames + 10);
    ASSERT_TRUE(game.sees(kNoNetwork));
    game.press("确定");
    game.press("zonebox");
    game.press("zone2");
    // Zone ids count from 0 and the labels from 1, so zone2 reads as zone 3.
    EXPECT_TRUE(game.sees("3区 - 青山不老"));
    game.press("开始游戏");
    game.step(3);
    // Both queries are answered now. The save that belongs to the first zone must not appear in
    // the new one, where the account has no character.
    game.releaseAnswers(true);
    game.step(3);
    EXPECT_TRUE(game.find("newgame"));
    EXPECT_FALSE(GameSaveAndLoad::getInstance().hasSave("save1"));
}

TEST_F(StartScreen, AnUnreadableSaveStaysOnTheMenu) {
    TestGame game(options);
    answerSaveQuery(game, {{"Result", 1}, {"Data", "bm90IGEgc2F2ZQ=="}});
    logIn(game);
    EXPECT_TRUE(game.sees("存档无法读取"));
    game.press("确定");
    // A second kind of damage: the result is text instead of a number and the data is absent. Both
    // kinds must leave the menu usable and no save in memory.
    answerSaveQuery(game, {{"Result", "1"}});
    game.press("开始游戏");
    game.step(4);
    EXPECT_TRUE(game.sees("存档无法读取"));
    EXPECT_TRUE(game.find("startgame"));
    EXPECT_TRUE(GameSaveAndLoad::getInstance().saveOb.isMissing());
}

TEST_F(StartScreen, AWipedAccountStartsAfreshAfterItsMessage) {
    TestGame game(options);
    answerSaveQuery(game, {{"Result", 1}, {"Status", 1}, {"Message", "存档已清空"}});
    logIn(game);
    EXPECT_TRUE(game.sees("存档已清空"));
    // The way to a new character opens only after the message has been confirmed.
    EXPECT_FALSE(game.find("newgame"));
    game.press("确定");
    EXPECT_TRUE(game.find("newgame"));
}

TEST_F(StartScreen, ABarredAccountCannotEnterTheVillage) {
    configure(R"({"barredAccounts": [{"name": "云长", "message": "封禁七日"}]})");
    TestGame game(options);
    logIn(game);
    EXPECT_TRUE(game.sees("封禁七日"));
    // Takes the box away without confirming it, to show that the ban does not rest on the box
    // alone: pressing newgame must still create no hero, and confirming then ends the game.
    TipUtil::hideHandler();
    game.press("newgame");
    EXPECT_FALSE(Consts::hero);
    game.press("确定");
    EXPECT_TRUE(Runtime::exiting());
}

TEST_F(StartScreen, ANewerVersionLeadsToItsDownloadAndNoFurther) {
    configure(R"({"newestVersion": "2.0", "downloadUrl": "https://example.org/get"})");
    TestGame game(options);
    std::string opened;
    // Stands in for the browser: it records the address and reports success if the address is not
    // empty.
    Runtime::setUrlOpener([&](const std::string& url) { return !(opened = url).empty(); });
    game.waitFor("取消");
    EXPECT_FALSE(game.find("startgame"));
    game.press("确定");
    EXPECT_EQ(opened, "https://example.org/get");
    EXPECT_TRUE(Runtime::exiting());
}

TEST_F(StartScreen, ATimeOutOfTheStartUpShowsOnlyItsOwnBox) {
    TestGame game({.server = "http://127.0.0.1:1"});
    expectOnlyTheStartScreensTimeOutBox(game);
    game.press("确定");
    // One request from the start-up and one more from confirming the box.
    EXPECT_EQ(countRequests(game, "version/android"), 2);
}

TEST_F(StartScreen, ATimeOutOfTheLoginShowsOnlyItsOwnBoxAndTheVillageTheDialogLayers) {
    TestGame game(options);
    game.holdAnswers("queryuserdata");
    logIn(game);
    expectOnlyTheStartScreensTimeOutBox(game);
    game.press("确定");
    game.releaseAnswers();
    game.waitFor("newgame");
    // The balance query keeps its own wait running after the menu appears, so it has to finish
    // before the next press.
    game.stepUntil([] { return TipUtil::waittime == 0; }, "the balance");
    game.press("newgame");
    game.waitForWorld(ChangeWorld::VILLAGE_WORLD);
    game.step(3);
    TipUtil::hideHandler();

    // Elsewhere a time-out is met by the dialog layer's own box.
    TipUtil::getWaitTip();
    game.step(TipUtil::kWaitFrames);
    EXPECT_TRUE(game.sees(TipUtil::kTimeOutText));
    EXPECT_FALSE(game.sees(kNoNetwork));
}

TEST_F(StartScreen, AnUnreachableServerIsTriedFourTimes) {
    TestGame game({.server = "http://127.0.0.1:1"});
    for (int attempt = 1; attempt <= 4; ++attempt) {
        // Checked before each attempt, so the first three confirmations must retry and only the
        // fourth may end the game.
        EXPECT_FALSE(Runtime::exiting());
        game.stepUntil([&] { return game.sees(kNoNetwork); }, "the time-out", TipUtil::kWaitFrames + 10);
        EXPECT_EQ(countRequests(game, "version/android"), attempt);
        game.press("确定");
    }
    EXPECT_TRUE(Runtime::exiting());
}

} // namespace
} // namespace iron
