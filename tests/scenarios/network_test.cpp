#include "common/scratch_folder.h"
#include "drive/arena_shortcut.h"
#include "game/core/tip_util.h"
#include "game/net/user_data_service.h"
#include "platform/animation_clock.h"
#include "platform/text_input.h"
#include "support/hero_game.h"
#include "wire/body.h"
#include "wire/json.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr const char* kWelcomeCode = "TIESHIGUAN6618";
constexpr int kWelcomeGold = 5000;
constexpr int kStartTickets = 100;

/// What can go wrong between the game and its server.
enum class Fault {
    Dropped,       ///< The request never arrives.
    EmptyBody,     ///< An answer with nothing in it.
    Garbage,       ///< An answer that no decoding reads.
    EmptyObject,   ///< A well-formed `{}`, which names nothing.
    LostAnswer,    ///< The server acts, and its answer is lost.
    Late,          ///< The answer comes after the wait spinner has given up.
    Reordered,     ///< Two answers come in the order opposite to their requests.
    ServerRestart, ///< The server acts, goes down before answering, and comes back.
};

std::string nameOf(Fault fault) {
    constexpr std::array kNames{"Dropped",    "EmptyBody", "Garbage",   "EmptyObject",
                                "LostAnswer", "Late",      "Reordered", "ServerRestart"};
    return kNames.at(static_cast<std::size_t>(fault));
}

class NetworkFaults;

/// One thing that the player does which talks to the server, and how to count what it gave.
struct Service {
    const char* name;
    const char* path;
    void (*act)(NetworkFaults&);
    /// How many times the player got what he asked for; checks that game and server agree on it.
    int (*given)(NetworkFaults&);
    /// What two requests in a row may give: some things can be had only once.
    int twiceGives = 2;
};

class NetworkFaults : public HeroGame, public testing::WithParamInterface<std::tuple<Service, Fault>> {
protected:
    void SetUp() override {
        HeroGame::SetUp();
        earnTickets(kStartTickets);
        gold_ = profile().money();
        level_ = profile().level();
    }

    void inject(Fault fault, const std::string& path) {
        switch (fault) {
        case Fault::Dropped:
            return game.failRequests(path);
        case Fault::EmptyBody:
            return game.failRequests(path, {true, 200, ""});
        case Fault::Garbage:
            return game.failRequests(path, {true, 200, "garbage"});
        case Fault::EmptyObject:
            return game.failRequests(path, {true, 200, wire::encodeBody("{}")});
        case Fault::LostAnswer:
        case Fault::ServerRestart:
            return game.loseAnswers(path);
        case Fault::Late:
        case Fault::Reordered:
            return game.holdAnswers(path);
        }
    }

    /// No spinner is left, and no box that its button does not close.
    void expectControl() {
        game.stepUntil([] { return TipUtil::waittime == 0; }, "the end of the wait",
                       TipUtil::kWaitFrames + 60);
        for (int box = 0; box < 3 && TipUtil::isBoxOpen(); ++box) {
            game.press("确定");
            game.step();
        }
        EXPECT_FALSE(TipUtil::isBoxOpen());
        EXPECT_EQ(TipUtil::waittime, 0);
    }

    int ticketsOnServer() {
        std::optional<int> balance;
        UserDataService::ToQueryTicket(Consts::uid,
                                       [&](const auto& answer) { balance = answer.value().Ticket; });
        game.stepUntil([&] { return balance.has_value(); }, "the balance");
        EXPECT_EQ(*balance, saves().ticket()) << "the game's copy of the balance";
        return *balance;
    }

public:
    void openShop() {
        if (ChangeWorld::runningKey() != ChangeWorld::SHOP_WORLD) {
            openFromDrawer("btnshop");
            game.waitFor("clcs");
            game.press("clcs");
        }
    }

    void buyInShop() {
        openShop();
        game.press("eq1");
        game.press("确定");
        game.step(3);
    }

    int goldBought() {
        EXPECT_EQ(ticketsOnServer(), kStartTickets - 10 * ((profile().money() - gold_) / kWelcomeGold));
        return (profile().money() - gold_) / kWelcomeGold;
    }

    void spendTickets() {
        saves().TicketsMinus(10, [this](bool paid) { told_ += paid ? 1 : 0; });
        game.step();
    }

    int ticketsSpent() {
        EXPECT_EQ(ticketsOnServer(), kStartTickets - 10 * told_);
        return told_;
    }

    void earnMore() {
        saves().TicketsCommit(7, [this](bool granted) { told_ += granted ? 1 : 0; });
        game.step();
    }

    int ticketsEarned() {
        EXPECT_EQ(ticketsOnServer(), kStartTickets + 7 * told_);
        return told_;
    }

    void redeemGift() {
        if (ChangeWorld::runningKey() != ChangeWorld::SETPANEL_WORLD) {
            openFromDrawer("btnset");
        }
        if (auto* field = dynamic_cast<TextInput*>(game.find("giftcode"))) {
            field->setText("");
        } else {
            game.press("礼包");
        }
        game.type(kWelcomeCode);
        game.press("领取");
        game.step(5);
    }

    int giftsGranted() {
        const int gifts = (profile().money() - gold_) / kWelcomeGold;
        EXPECT_EQ(ticketsOnServer(), kStartTickets + 300 * gifts);
        return gifts;
    }

    void saveProgress() {
        profile().setLevel(profile().level() + 1);
        saves().gameSave();
        game.step();
    }

    /// The stored character is the one being played, and has risen since the start.
    int progressStored() {
        HeroData stored;
        readProfile(storedSave().get(Consts::saveIndex), stored);
        EXPECT_EQ(stored.level(), profile().level());
        return stored.level() > level_ && stored.level() == profile().level() ? 1 : 0;
    }

    void openRankList() {
        if (ChangeWorld::runningKey() == ChangeWorld::VILLAGE_WORLD) {
            game.press("btntop");
            game.step(3);
        }
    }

    /// A board only reads: it is enough that it comes and goes back to the village.
    int rankListWorks() {
        openRankList();
        game.waitFor("closebtn");
        game.press("closebtn");
        game.waitForWorld(ChangeWorld::VILLAGE_WORLD);
        return 1;
    }

    void openArena() {
        if (world() != Consts::PKPANLE_WORLD && world() != Consts::LOADING_WORLD) {
            drive::takeArenaRoad();
            game.waitForWorld(Consts::PKPANLE_WORLD);
            game.step(3);
        }
    }

    /// The lobby only reads and joins the ladder: it is enough that it opens once the network works.
    int arenaOpens() {
        if (!game.find("heroinfotxt")) {
            drive::enterLobby(game);
        }
        return game.find("heroinfotxt") ? 1 : 0;
    }

private:
    static std::string world() { return drive::Harness::world(); }

    int gold_ = 0;
    int level_ = 0;
    int told_ = 0;
};

const Service kServices[] = {
    {"ShopPurchase", "shop/buyitem", [](NetworkFaults& t) { t.buyInShop(); },
     [](NetworkFaults& t) { return t.goldBought(); }},
    {"TicketSpending", "ticket/minus", [](NetworkFaults& t) { t.spendTickets(); },
     [](NetworkFaults& t) { return t.ticketsSpent(); }},
    {"TicketGrant", "ticket/add", [](NetworkFaults& t) { t.earnMore(); },
     [](NetworkFaults& t) { return t.ticketsEarned(); }},
    {"GiftCode", "events", [](NetworkFaults& t) { t.redeemGift(); },
     [](NetworkFaults& t) { return t.giftsGranted(); }, 1},
    {"SaveCommit", "commituserdatav2", [](NetworkFaults& t) { t.saveProgress(); },
     [](NetworkFaults& t) { return t.progressStored(); }, 1},
    {"RankList", "rank/", [](NetworkFaults& t) { t.openRankList(); },
     [](NetworkFaults& t) { return t.rankListWorks(); }, 1},
    {"ArenaLobby", "rank/addpvpinfo", [](NetworkFaults& t) { t.openArena(); },
     [](NetworkFaults& t) { return t.arenaOpens(); }, 1},
};

/// Whatever the network does, the player gets control back, and once it works again he has what he asked
/// for exactly once: asking again where nothing came, as a player would.
TEST_P(NetworkFaults, GiveControlBackAndLoseOrDoubleNothing) {
    const Service& service = std::get<Service>(GetParam());
    const Fault fault = std::get<Fault>(GetParam());
    inject(fault, service.path);
    const int requests = fault == Fault::Reordered ? 2 : 1;
    for (int request = 0; request < requests; ++request) {
        service.act(*this);
        if (fault == Fault::Reordered) {
            // A second request waits for the first one's spinner no more than a player would.
            TipUtil::HideWaitTip();
            TipUtil::hideHandler();
        }
    }
    if (fault == Fault::ServerRestart) {
        game.restartServer();
    }
    if (fault == Fault::Late) {
        game.step(TipUtil::kWaitFrames + 30);
    }
    game.releaseAnswers(fault == Fault::Reordered);
    EXPECT_TRUE(std::ranges::any_of(game.requests(), [&](const std::string& url) {
        return url.find(service.path) != std::string::npos;
    })) << "the fault met no request";
    expectControl();

    game.restoreNetwork();
    game.step(5 * kFramesPerSecond);
    expectControl();
    if (service.given(*this) == 0) {
        service.act(*this);
        game.step(5 * kFramesPerSecond);
        expectControl();
    }
    EXPECT_EQ(service.given(*this), fault == Fault::Reordered ? service.twiceGives : 1);
}

INSTANTIATE_TEST_SUITE_P(EveryRequest, NetworkFaults,
                         testing::Combine(testing::ValuesIn(kServices),
                                          testing::Values(Fault::Dropped, Fault::EmptyBody, Fault::Garbage,
                                                          Fault::EmptyObject, Fault::LostAnswer, Fault::Late,
                                                          Fault::Reordered, Fault::ServerRestart)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<Service>(info.param).name,
                                                nameOf(std::get<Fault>(info.param)));
                         });

class LostClaim : public NetworkFaults {};

/// The claim, not its check, loses its answer: the server has granted the code, and only asking again
/// under the claim's mark brings its goods; and the tickets that they hold are granted once too.
TEST_F(LostClaim, IsAskedAgainAndGrantedOnce) {
    std::map<std::string, int> seen;
    Http::setTransport([&](const HttpRequest& request, const HttpCallback& callback) {
        const std::string path = request.url.substr(request.url.rfind('/') + 1);
        const bool lose = (path == "events" || path == "add") && ++seen[path] == (path == "events" ? 2 : 1);
        Http::overNetwork(request, [=](const HttpResult& answer) { callback(lose ? HttpResult() : answer); });
    });
    redeemGift();
    game.step(10 * kFramesPerSecond);
    expectControl();
    EXPECT_EQ(giftsGranted(), 1);
    EXPECT_EQ(seen["events"], 3);
}

/// The balance that an answer brings, and how the game fares with it: first an answer that is lost, then
/// balances that no server can hold (below zero, not whole, beyond what the game counts in, or no number).
const std::optional<wire::Json> kLostOrImpossible[] = {
    std::nullopt, -999999, -1,   12.5,         "12.5",  1e12, 2147483648.0, "-3",
    "",           "1e3",   " 7", "9999999999", nullptr, true, "7x",         wire::Json::array()};

/// What the player sees of the balance, what the save keeps of it, and what else he was told or given.
struct Outcome {
    std::string shown;
    int kept = 0;
    int copy = 0;
    bool timeOutBox = false;
    int gold = 0;

    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& o, std::ostream* out) {
        *out << fmt::format("shown {}, kept {}, copy {}, time-out box {}, gold {}", o.shown, o.kept, o.copy,
                            o.timeOutBox, o.gold);
    }
};

/// The real server's answers on one path, with their `Ticket` written over or the whole answer lost.
class BalanceAnswers : public NetworkFaults {
protected:
    void SetUp() override {
        NetworkFaults::SetUp();
        Http::setTransport([this](const HttpRequest& request, const HttpCallback& callback) {
            const bool meant = rewrite_ && request.url.find(path_) != std::string::npos;
            Http::overNetwork(request, [=, rewrite = rewrite_](const HttpResult& answer) {
                callback(meant ? rewrite(answer) : answer);
            });
        });
        // The server's balance moves on behind the game's copy, which only an answer can bring up to it.
        UserDataService::ToAddTicket(Consts::uid, kMoreOnServer);
        game.step(2);
        openShop();
    }

    void answerOn(const std::string& path, const std::optional<wire::Json>& balance) {
        path_ = path;
        rewrite_ = [balance](const HttpResult& answer) {
            if (!balance) {
                return HttpResult();
            }
            wire::Json json = wire::parseJson(wire::decodeBody(answer.body).value()).value();
            json["Ticket"] = *balance;
            return HttpResult{true, 200, wire::encodeBody(wire::writeJson(json))};
        };
    }

    /// As an older server may send it.
    void balanceAsDigitsOn(const std::string& path) {
        path_ = path;
        rewrite_ = [](const HttpResult& answer) {
            wire::Json json = wire::parseJson(wire::decodeBody(answer.body).value()).value();
            json["Ticket"] = json["Ticket"].dump();
            return HttpResult{true, 200, wire::encodeBody(wire::writeJson(json))};
        };
    }

    Outcome outcome() {
        return {dynamic_cast<TextField&>(*game.find("tickettxt")).text, saves().ticket(),
                saves().saveOb.get("ticket").asInt(), game.sees(TipUtil::kTimeOutText), profile().money()};
    }

    /// Once the answer has been handled; then closes the box.
    Outcome after(const std::function<void()>& act) {
        act();
        game.step(3);
        const Outcome seen = outcome();
        TipUtil::hideHandler();
        return seen;
    }

    static constexpr int kMoreOnServer = 500;
    std::string path_;
    std::function<HttpResult(const HttpResult&)> rewrite_;
};

/// A balance that cannot be one is no answer to the query: not shown, not kept in the save's copy, and the
/// query fares exactly as one whose answer was lost. Digits are read as the number.
TEST_F(BalanceAnswers, ThatCannotBeOneAreNoneToTheQuery) {
    const Outcome unchanged{std::to_string(kStartTickets), kStartTickets, kStartTickets, true,
                            profile().money()};
    for (const auto& balance : kLostOrImpossible) {
        answerOn("ticket/query", balance);
        EXPECT_EQ(after([&] { game.press("刷新点券"); }), unchanged) << (balance ? balance->dump() : "lost");
    }
    balanceAsDigitsOn("ticket/query");
    const int onServer = kStartTickets + kMoreOnServer;
    EXPECT_EQ(after([&] { game.press("刷新点券"); }),
              (Outcome{std::to_string(onServer), onServer, onServer, false, profile().money()}));
}

/// A purchase answered with a balance that cannot be one may have been paid: it is asked about again, as
/// one whose answer was lost, and delivered once, with the server's balance.
TEST_F(BalanceAnswers, ThatCannotBeOneLeaveAPurchaseToBeAskedAgainAndDeliveredOnce) {
    int onServer = kStartTickets + kMoreOnServer;
    for (const auto& balance : kLostOrImpossible) {
        const std::string row = balance ? balance->dump() : "lost";
        answerOn("shop/buyitem", balance);
        const Outcome before = outcome();
        EXPECT_EQ(after([&] { buyInShop(); }),
                  (Outcome{before.shown, before.kept, before.copy, true, before.gold}))
            << row;
        rewrite_ = nullptr;
        game.step(5 * kFramesPerSecond);
        onServer -= 10;
        EXPECT_EQ(outcome(),
                  (Outcome{std::to_string(onServer), onServer, onServer, false, before.gold + kWelcomeGold}))
            << row;
    }
    balanceAsDigitsOn("shop/buyitem");
    const Outcome before = outcome();
    onServer -= 10;
    EXPECT_EQ(after([&] { buyInShop(); }),
              (Outcome{std::to_string(onServer), onServer, onServer, false, before.gold + kWelcomeGold}));
}

/// A save download that fails or cannot be read never passes for an account with no save: the first save of
/// a new hero would replace all its characters.
class SaveDownload : public testing::TestWithParam<HttpResult> {
protected:
    ScratchFolder folder;
    drive::HarnessOptions options{.data = folder.path()};
};

TEST_P(SaveDownload, ThatFailsLeavesTheStoredCharactersAndTheMenu) {
    inEarlierRun([&] {
        TestGame game(options);
        drive::arriveAs(game, kRoleGuan, 8);
        game.quit();
    });
    TestGame game(options);
    game.failRequests("queryuserdata", GetParam());
    game.waitFor("startgame");
    game.press("开始游戏");
    game.step(4);
    EXPECT_EQ(TipUtil::waittime, 0);
    EXPECT_FALSE(game.find("newgame"));
    EXPECT_TRUE(GameSaveAndLoad::getInstance().saveOb.isMissing());
    game.press("确定");
    EXPECT_FALSE(TipUtil::isBoxOpen());

    game.restoreNetwork();
    game.press("开始游戏");
    game.waitFor("关羽 Lv8");
}

HttpResult answering(const std::string& text) {
    return {true, 200, wire::encodeBody(text)};
}

INSTANTIATE_TEST_SUITE_P(Answered, SaveDownload,
                         testing::Values(HttpResult{}, HttpResult{false, 503, ""}, HttpResult{true, 200, ""},
                                         HttpResult{true, 200, "garbage"}, answering("{}"),
                                         answering(R"({"Result":"one","Data":""})"),
                                         answering(R"({"Result":0,"Data":"a save"})"),
                                         answering(R"({"Result":7,"Data":""})"),
                                         answering(R"({"Result":1,"Data":5})")));

} // namespace
} // namespace iron
