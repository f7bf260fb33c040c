/*
 * Tests the village's shop, sign-in gifts, lottery, rank list and notice board on a logged-in
 * hero. The fixture's helpers open a panel, buy, and move the days on. Others read the server's
 * balance and the stored character, so a result can be checked on the device, on the server and as
 * the next login would load it. A purchase is a request whose answer grants the goods, so many
 * tests hold, lose or forge that answer, or quit before it, and expect payment and delivery
 * exactly once.
 */
#include "common/scratch_folder.h"
#include "drive/hero_shortcut.h"
#include "drive/player.h"
#include "game/account/character_record.h"
#include "game/account/game_save_and_load.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/hero/base_hero_entity.h"
#include "game/net/rank_list_ane_proxy.h"
#include "game/net/server_timer_util.h"
#include "game/net/user_data_service.h"
#include "game/village/shop_rules.h"
#include "platform/runtime.h"
#include "support/hero_game.h"
#include "wire/body.h"

namespace iron {
namespace {

constexpr double kDaySeconds = 86'400;

class VillageServices : public HeroGame {
protected:
    void SetUp() override { drive::arriveAs(game, kRoleGuan, 12); }

    void openShop(const char* tab, int tickets) {
        if (tickets > 0) {
            earnTickets(tickets);
        }
        // Comes after the tickets are earned, so the shop opens with the new balance.
        openFromDrawer("btnshop");
        game.waitFor(tab);
        game.press(tab);
    }

    void open(const char* button) {
        game.press(button);
        game.waitFor("closebtn");
    }

    // Three frames are enough for the server's answer, unless a test holds or loses it.
    void buy(const std::string& button) {
        game.press(button);
        game.press("确定");
        game.step(3);
    }

    // Names today's specials by their row keys. The shop adds the position to the key for the
    // button's name, so the second of {"eq1", "eq2"} is the button "eq21".
    void offer(std::vector<std::string> specials) {
        profile().isNewday = false;
        profile().tejiaarr = std::move(specials);
    }

    std::string textOf(const char* field) { return dynamic_cast<TextField&>(*game.find(field)).text; }

    int ticketsOnServer() {
        // Stays at -1 if no answer comes within the two frames, so a missing answer cannot pass
        // for an empty balance.
        int balance = -1;
        UserDataService::ToQueryTicket(Consts::uid,
                                       [&](const auto& answer) { balance = answer.value().Ticket; });
        game.step(2);
        return balance;
    }

    /// The character as the next login would find it, and the save object that holds it.
    wire::Value loadStored(HeroData& stored) {
        wire::Value save = storedSave();
        readProfile(save.get("save1"), stored);
        return save;
    }

    /// The village notices a new day when it runs again after an overlay.
    void passDays(int days) {
        game.advanceClock(days * kDaySeconds);
        // The clock alone is not enough: the game has to ask the server for the time before it can
        // know the new day.
        Consts::sertimer().gettime();
        open("btnlottery");
        game.press("closebtn");
    }
};

TEST_F(VillageServices, EveryItemCostsWhatItsButtonSays) {
    openShop("clcs", 5000);
    const int gold = profile().money();
    for (const wire::ShopRow& row : wire::itemRows()) {
        const int before = saves().ticket();
        const std::string label = dynamic_cast<Button&>(*game.find(row.key)).label().text;
        buy(row.key);
        EXPECT_TRUE(game.sees("购买成功"));
        // Compares the button's caption with what the server really took, not with the game's own
        // count.
        EXPECT_EQ(fmt::format("点券{}", before - ticketsOnServer()), label);
    }
    // The prices of all rows add up to 5000 - 3586 = 1414 tickets.
    EXPECT_EQ(textOf("tickettxt"), "3586");
    HeroData stored;
    EXPECT_EQ(loadStored(stored).get("ticket").asInt(), 3586);
    EXPECT_EQ(stored.money(), gold + 5000);
}

TEST_F(VillageServices, EverySpecialCostsWhatItsButtonSaysAndSellsOnce) {
    openShop("clcs", 5000);
    for (const wire::ShopRow& row : wire::specialRows()) {
        // The row under test goes into the second place, with a different special in the first, so
        // eq1 is paired with eq2 and every other row with eq1.
        offer({row.key == "eq1" ? "eq2" : "eq1", row.key});
        // Clears the marks of the previous round, or the place would still count as sold.
        profile().istejiabuy = {};
        game.press("jrtj");
        const int before = saves().ticket();
        const std::string label = dynamic_cast<Button&>(*game.find(row.key + "1")).label().text;
        game.press(row.key + "1");
        game.waitFor("确定");
        EXPECT_TRUE(game.sees("恭喜成功获得："));
        game.press("确定");
        game.press("maiguo");
        EXPECT_TRUE(game.sees("今天特价卖完"));
        EXPECT_EQ(fmt::format("{}点券", before - ticketsOnServer()), label);
        game.press("clcs");
    }
    HeroData stored;
    loadStored(stored);
    // The last round bought only the second place, so the first mark must stay false.
    EXPECT_EQ(stored.istejiabuy, (std::array{false, true}));
    EXPECT_EQ(stored.vip, 25);
}

TEST_F(VillageServices, SpecialsThatTheProfileDoesNotNameAreDrawnAnew) {
    // No special is called eq99, and one name is too few as well. The shop must replace the list
    // with two that it can sell.
    offer({"eq99"});
    openShop("jrtj", 0);
    ASSERT_EQ(profile().tejiaarr.size(), 2U);
    game.press(profile().tejiaarr[0] + "0");
    EXPECT_TRUE(game.sees("点券不足"));
}

TEST_F(VillageServices, AVipLevelIsBoughtThenUpgradedForLess) {
    // vip1 costs 60, which leaves 116 of the 176 tickets, one short of the 117 for the upgrade.
    // The single ticket added below makes it just affordable and the balance ends at 0.
    openShop("viplb", 176);
    buy("vip1");
    // The stored number is the level plus 20: 21 for vip1 and 22 for vip2.
    EXPECT_EQ(profile().vip, 21);
    game.press("vip1");
    EXPECT_TRUE(game.sees("当前拥有不低于此等级的vip"));
    game.press("vip2");
    EXPECT_TRUE(game.sees("你当前vip升级到vip2需要花费117点券"));
    game.press("确定");
    EXPECT_TRUE(game.sees("点券不足"));

    UserDataService::ToAddTicket(Consts::uid, 1);
    game.press("刷新点券");
    game.step(2);
    EXPECT_EQ(textOf("tickettxt"), "117");
    buy("vip2");
    HeroData stored;
    loadStored(stored);
    EXPECT_EQ(stored.vip, 22);
    EXPECT_EQ(ticketsOnServer(), 0);

    // Without a valid server date the purchase must stop at once, before any box asks for
    // confirmation.
    Consts::sertimer().Year = 0;
    game.press("vip3");
    EXPECT_TRUE(game.sees("操作失败"));
    EXPECT_FALSE(TipUtil::isBoxOpen());
}

TEST_F(VillageServices, NothingIsGrantedUnpaid) {
    openShop("clcs", 0);
    const int gold = profile().money();
    buy("eq1");
    EXPECT_TRUE(game.sees("点券不足,购买失败"));
    // The game now believes it has 500 tickets and lets the order through, so the refusal has to
    // come from the server.
    saves().setTicket(500);
    game.step(60);
    buy("eq1");
    EXPECT_TRUE(game.sees("购买失败"));
    // A success that carries a mark other than the order's own must not be believed, so the gold
    // stays as it was.
    game.failRequests("shop/buyitem",
                      {true, 200, wire::encodeBody(R"({"Result":1,"Sendmark":"x","Id":1001,"Num":9})")});
    buy("eq1");
    EXPECT_EQ(profile().money(), gold);
}

TEST_F(VillageServices, APurchaseWhoseAnswerIsLostIsPaidAndGrantedOnce) {
    openShop("clcs", 100);
    const int gold = profile().money();
    int losses = 2;
    Http::setTransport([&](const HttpRequest& request, const HttpCallback& callback) {
        // losses counts down only for purchase requests, since the right-hand side is skipped for
        // all others. The first two answers are lost and the third gets through.
        const bool lose = request.url.find("buyitem") != std::string::npos && losses-- > 0;
        // The request does reach the server and only its answer is replaced by an empty result, so
        // the server may already have taken the tickets when the game asks again. The values are
        // captured by copy because the answer comes after this function has returned.
        Http::overNetwork(request, [=](const HttpResult& answer) { callback(lose ? HttpResult() : answer); });
    });
    buy("eq1");
    EXPECT_EQ(profile().money(), gold);
    game.step(400);
    EXPECT_EQ(profile().money(), gold + 5000);
    EXPECT_EQ(ticketsOnServer(), 90);
}

TEST_F(VillageServices, OverlappingPurchasesAreEachGrantedAfterTheShopHasClosed) {
    openShop("clcs", 100);
    const int gold = profile().money();
    game.holdAnswers("shop/buyitem");
    for (int i = 0; i < 2; ++i) {
        buy("eq1");
        // Lifts the wait that blocks the screen, so the second order can be placed while the first
        // is still open.
        TipUtil::HideWaitTip();
    }
    game.press("closebtn");
    game.releaseAnswers();
    game.step(3);
    // Two orders of 5000 gold at 10 tickets each: neither may be dropped, although the shop that
    // placed them is gone.
    EXPECT_EQ(profile().money(), gold + 10000);
    EXPECT_EQ(saves().ticket(), 80);
}

TEST_F(VillageServices, ALateAnswerNeverTouchesAnotherCharacter) {
    openShop("clcs", 100);
    game.holdAnswers("shop/buyitem");
    buy("eq1");
    TipUtil::HideWaitTip();
    // The order was placed by Guan. The new hero starts without gold, so any amount found at the
    // end would have come from the late answer.
    drive::arriveAs(game, kRoleLiu, 1);
    game.releaseAnswers();
    game.step(200);
    EXPECT_EQ(profile().money(), 0);
}

TEST_F(VillageServices, TheBackKeyPutsTheNoticeBoardAwayBeforeItAsksToQuit) {
    game.press("btn_proclamation");
    game.back();
    game.step();
    // The first press may only close the board, without opening the question as well. The second
    // press then finds nothing to close and asks.
    EXPECT_EQ(game.find("notice"), nullptr);
    EXPECT_FALSE(TipUtil::isBoxOpen());
    game.back();
    EXPECT_TRUE(game.sees("确定要退出游戏？"));
    game.press("取消");
    EXPECT_FALSE(TipUtil::isBoxOpen());
}

enum class Answer { InTime, Never };

class QuittingAmidAPurchase : public testing::TestWithParam<Answer> {};

TEST_P(QuittingAmidAPurchase, PaysAndDeliversOnce) {
    const ScratchFolder folder;
    // Each call is a complete run of the game on the same folder, so only what was stored on the
    // device or the server carries over to the next.
    const auto play = [&](const std::function<void(TestGame&)>& session) {
        inEarlierRun([&] {
            TestGame game({.data = folder.path()});
            session(game);
            game.quit();
        });
    };
    play([](TestGame& game) {
        drive::typeLogin(game, "云长");
        drive::createCharacter(game, 0, kRoleGuan);
        GameSaveAndLoad::getInstance().TicketsCommit(100);
        game.step(2);
        drive::openFromDrawer(game, "btnshop");
        game.holdAnswers("shop/buyitem");
        for (const char* button : {"clcs", "eq1", "确定"}) {
            game.press(button);
        }
        game.quit();
        // Quitting must not grant the goods in advance, whichever answer follows.
        EXPECT_EQ(Consts::hero->data.money(), 0);
        // In the other case the session ends with the answer still held, so the order has to be
        // settled by the next start.
        if (GetParam() == Answer::InTime) {
            game.releaseAnswers();
            game.step(2);
            EXPECT_EQ(Consts::hero->data.money(), 5000);
        }
    });
    // The first restart must deliver whatever is still open, and the second shows that it is not
    // delivered again: 5000 gold and 90 tickets both times.
    for (int restart = 0; restart < 2; ++restart) {
        play([](TestGame& game) {
            drive::typeLogin(game);
            drive::continueCharacter(game, 0);
            game.step(5);
            EXPECT_EQ(Consts::hero->data.money(), 5000);
            EXPECT_EQ(GameSaveAndLoad::getInstance().ticket(), 90);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Answered, QuittingAmidAPurchase, testing::Values(Answer::InTime, Answer::Never),
                         [](const auto& answer) {
                             return answer.param == Answer::InTime ? "InTime" : "Never";
                         });

TEST_F(VillageServices, SignInGiftsOpenByCountedDaysAndAgainInANewMonth) {
    open("btn_sign");
    game.press("领取");
    EXPECT_TRUE(game.sees("获得白马令: 1 "));
    EXPECT_FALSE(dynamic_cast<Button&>(*game.find("linqubtn")).enabled);
    game.press("closebtn");

    const int gold = profile().money();
    // Ten separate visits instead of one jump of ten days, each with its own time query and return
    // to the village.
    for (int day = 2; day <= 11; ++day) {
        passDays(1);
    }
    open("btn_sign");
    game.press("领取");
    EXPECT_TRUE(game.sees("获得白马令: 3 升星石: 10 元宝: 20000 "));
    // A second press on the same day must add nothing, which the stored gold confirms: 20000 and
    // not 40000.
    game.press("领取");
    game.press("closebtn");
    HeroData stored;
    loadStored(stored);
    EXPECT_EQ(stored.money(), gold + 20000);

    // Together with the ten days above this is 30 days after the first sign-in, which falls into
    // April, where the gifts begin again with the first one.
    passDays(20);
    open("btn_sign");
    EXPECT_TRUE(game.sees("4月份"));
    game.press("领取");
    EXPECT_TRUE(game.sees("获得白马令: 1 "));
}

class Lottery : public VillageServices {
protected:
    /// Every prize is 777 gold, and the hero has just enough for one draw.
    void SetUp() override {
        VillageServices::SetUp();
        // Has to be set before the panel opens, so that the panel shows these prizes. With ten
        // equal ones, the result does not depend on where the spin stops.
        Consts::goodsarr.assign(10, {1001, 777, 1});
        profile().setMoney(100);
        profile().prestige = 12;
        open("btnlottery");
    }
};

TEST_F(Lottery, ASpinCannotBeLeftAndEndsInAPrizeAndANewSet) {
    EXPECT_EQ(textOf("needtxt"), "12声望、100元宝");
    game.press("抽奖");
    // Pressed in mid-spin, so it must do nothing. The price has already been taken, and the panel
    // already shows 400 gold for the next draw.
    game.press("closebtn");
    EXPECT_EQ(textOf("goldtxt"), "0");
    EXPECT_EQ(textOf("needtxt"), "12声望、400元宝");
    game.stepUntil([&] { return game.sees("获得元宝: 777"); }, "the prize");
    game.step(62);
    EXPECT_NE(Consts::goodsarr.at(0).count, 777);
    // The 777 gold would cover the 400, but the 12 prestige went into the first draw, so this one
    // is refused. The counter stays at 2, and the stored gold is still 777.
    game.press("抽奖");
    EXPECT_EQ(profile().todaylotterynum, 2);
    HeroData stored;
    loadStored(stored);
    EXPECT_EQ(stored.money(), 777);
    EXPECT_EQ(stored.prestige, 0);
}

TEST_F(Lottery, LeavingTheGameMidSpinSavesThePrizeOnce) {
    game.press("抽奖");
    // Going to the background must settle the spin at once, because the game may not come back.
    // The stored gold is 100 - 100 + 777.
    Runtime::setForeground(false);
    HeroData stored;
    loadStored(stored);
    EXPECT_EQ(stored.money(), 777);
    Runtime::setForeground(true);
    // Long enough for an interrupted spin to run to its end, which must not pay the prize a second
    // time.
    game.step(400);
    EXPECT_EQ(profile().money(), 777);
}

TEST_F(VillageServices, TheRankListShowsBoardsAndSurvivesHostileRecords) {
    // The attached text is made of separator marks and a number too large for a double, so
    // splitting it yields empty and unusable fields. Its high score puts it first and the hero
    // second.
    RankListAneProxy::getInstance().submitScoreToRankLists(0, {{201, 9'999'999, "|$*,|-1e999|*$$"}});
    open("btntop");
    EXPECT_EQ(textOf("curpaiming"), "2");
    EXPECT_TRUE(game.sees(fmt::format("{}(关羽)", profile().rankScore())));
    EXPECT_FALSE(game.find("row2"));
    for (const char* row : {"row0", "row1"}) {
        const std::size_t nodes = game.visibleNodes().size();
        game.press(row);
        // More visible nodes than before mean that details opened for the row, for the damaged
        // record as well as for the hero's own.
        EXPECT_GT(game.visibleNodes().size(), nodes);
        game.tap(Point{5, 5});
    }
    game.press("zf");
    game.step(2);
    EXPECT_FALSE(game.find("row0"));
    // An empty board must end its wait too, or the screen would stay blocked until the time-out.
    EXPECT_EQ(TipUtil::waittime, 0);
}

TEST_F(VillageServices, AnUnansweredRankListReturnsToTheVillageForGood) {
    game.holdAnswers("rank/");
    game.press("btntop");
    game.step(TipUtil::kWaitFrames + 5);
    EXPECT_EQ(game.world(), ChangeWorld::VILLAGE_WORLD);
    game.press("确定");
    // The answers now arrive for a panel that is already closed. They must neither bring it back
    // nor leave a wait running.
    game.releaseAnswers();
    game.step(5);
    EXPECT_FALSE(game.sees("排行榜"));
    EXPECT_EQ(TipUtil::waittime, 0);
}

} // namespace
} // namespace iron
