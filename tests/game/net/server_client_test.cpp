/*
 * Checks the calls to the game's servers from both sides: what is sent, and what the caller hears
 * back. The fixture logs in a test game whose servers answer while it is stepped, so a case makes
 * a call, steps a few frames and then looks at the reply or the signals. Canned answers and
 * failures can be put in place of a path's real answer. Accounts, signals and the clock are shared
 * through static objects, so the order of logins and calls matters.
 */
#include "drive/hero_shortcut.h"
#include "game/core/consts.h"
#include "game/net/events_service.h"
#include "game/net/rank_list_ane_proxy.h"
#include "game/net/server_timer_util.h"
#include "game/net/user_data_service.h"
#include "support/test_game.h"
#include "wire/body.h"
#include "wire/json.h"

namespace iron {
namespace {

using Service = UserDataService;
using wire::Json;

class GameClient : public testing::Test {
protected:
    GameClient() { drive::logIn(game); }

    /// Makes the call with a reply as its last argument, and gives what that was told.
    template <class Answer>
    std::optional<Answer> outcome(const std::function<void(Reply<Answer>)>& call) {
        // Collects the replies in a list instead of keeping the last, so that a caller told twice
        // is noticed. A failed call also counts as one reply, holding no answer.
        std::vector<std::optional<Answer>> replies;
        call([&](const std::optional<Answer>& answer) { replies.push_back(answer); });
        // The reply must not come from inside the call itself, but later, while the game is
        // stepped.
        EXPECT_TRUE(replies.empty());
        game.step(3);
        EXPECT_EQ(replies.size(), 1U);
        return replies.at(0);
    }

    void answerWith(const std::string& path, const std::string& text) {
        // Despite the function's name this plants a successful answer: status 200 with a body
        // encoded the way the client expects it.
        game.failRequests(path, {true, 200, wire::encodeBody(text)});
    }

    TestGame game;
    // Declared after the game and therefore destroyed before it.
    Owner listener;
};

TEST_F(GameClient, SendsTheBodiesThatServersExpect) {
    std::map<std::string, Json> sent;
    // Records the requests and leaves the callbacks uncalled, so nothing here depends on an
    // answer.
    Http::setTransport([&](const HttpRequest& request, const HttpCallback&) {
        // Starting at 8 skips the slashes of the scheme, so the slash found is the one after the
        // host. The query stays part of the key.
        const std::string path = request.url.substr(request.url.find('/', 8) + 1);
        // A body that is not JSON is kept as null, which is what the GET request shows below. A
        // second request with the same method and path would replace the first.
        sent[request.method + " " + path] = wire::parseJson(*wire::decodeBody(request.body)).value_or(Json());
    });
    Service::SetPlatform("android_7185_5");
    Service::GetNotice();
    Service::ToCommitUserData("7", "关", "text");
    Service::ToMinusTicket("7", 30);
    Service::ToAddTicket("7", 5, "m1");
    Service::BuySomthing("7", "tj1002", 10, "mark");
    Service::ToCommitPVPInfo(5205, "7", 2, "record", "9", 3);
    EventsService::DoEvents(EventsService::EVENTS_TYPE_EXCHANGE, 8, "CODE", "关_7", 1, {}, "m2");
    RankListAneProxy::getInstance().getRankListsData(5201, 50, 1);

    // The comparison covers types as well, so "7" and 7 differ. Saves and purchases carry the
    // whole platform, tickets leave out its last part, and the purchase builds its Uid from the
    // shortened form. The event's Data is JSON text inside JSON, so its quotes are escaped.
    EXPECT_EQ(Json(sent), Json::parse(R"({
        "GET announcement?Cg8=": null,
        "POST commituserdatav2": {"Platform": "android_7185_5", "Id": "7", "Name": "关", "Data": "text"},
        "POST ticket/minus": {"Platform": "android_7185", "Id": "7", "Ticket": 30},
        "POST ticket/add": {"Platform": "android_7185", "Id": "7", "Ticket": 5, "Sendmark": "m1"},
        "POST shop/buyitem?once": {"Uid": "android_7185_7", "Id": "tj1002", "Num": 10, "Sendmark": "mark",
                                   "Platform": "android_7185_5", "Spread": 0},
        "POST rank/commitpvpinfo": {"Idx": 5205, "Id": "7", "RecordIndex": 2, "Data": "record", "Defeat": "9",
                                    "DefeatRecordIndex": 3},
        "POST events": {"Id": 8, "Data": "{\"Action\":1,\"Code\":\"CODE\",\"Mark\":\"m2\",\"Mid\":\"关_7\"}"},
        "POST rank/queryplayersinfobypage": {"Idx": 5201, "Pgn": 1, "Pgs": 50}})"));
}

TEST_F(GameClient, ReadsTheLadderAndTheGiftCodesOfTheRealServer) {
    const auto offers = outcome<PvpEntries>(
        [](auto reply) { Service::ToAddPVPInfo(205, Consts::uid, Consts::uname, "record", 30000, reply); });
    // ASSERT, because back() needs an entry. The player's own comes last among the five.
    ASSERT_EQ(offers.value().size(), 5U);
    const PvpEntry& own = offers->back();
    EXPECT_EQ(std::tie(own.Id, own.Name, own.Data, own.RecordIndex),
              std::make_tuple(Consts::uid, "driver", "record", 30000));
    // Three entries starting at rank 2, so the one at index 2 has rank 4.
    EXPECT_EQ(
        outcome<PvpEntries>([](auto reply) { Service::ToQueryPVPInfoByLimit(205, 2, 3, reply); })->at(2).Rank,
        4);

    std::vector<std::pair<bool, int>> events;
    EventsService::getInstance().EVENTS_SUCCESS.connect(
        listener, [&](auto& e) { events.emplace_back(true, e.Action); });
    EventsService::getInstance().EVENTS_ERROR.connect(listener,
                                                      [&](auto& e) { events.emplace_back(false, e.Action); });
    // The first two actions go through; repeating action 2 with the same code is refused, and the
    // error still tells which action it was.
    for (const int action : {1, 2, 2}) {
        EventsService::DoEvents(1, 8, "TIESHIGUAN6618", "driver_" + Consts::uid, action);
        game.step(2);
    }
    EXPECT_EQ(events, (std::vector<std::pair<bool, int>>{{true, 1}, {true, 2}, {false, 2}}));
}

TEST_F(GameClient, ScoresGoToTheAccountOfTheMomentAndAnEmptyBoardAnswers) {
    RankListAneProxy& boards = RankListAneProxy::getInstance();
    std::optional<RankEntries> page;
    boards.SUCCESS.connect(listener, [&](const RankEntries& entries) { page = entries; });
    boards.getRankListsData(201, 50, 1);
    game.step(2);
    // An empty board is a success with no entries; value() would throw had no answer come.
    EXPECT_TRUE(page.value().empty());

    boards.submitScoreToRankLists(0, {{201, 10, "first"}});
    // Logs in as someone else right after the first score is submitted. That score must stay with
    // the account that was current at the call.
    drive::logIn(game, "second");
    const auto results = outcome<RankSubmitResults>([&](auto reply) {
        boards.submitScoreToRankLists(2, {{201, 20, "r"}}, reply);
    });
    // The 20 is placed above the 10 submitted before.
    EXPECT_EQ(results.value().at(0).curRank, 1);
    const RankEntry best =
        outcome<RankEntries>([&](auto reply) { boards.getOneRankInfo(201, "second", reply); })->at(0);
    EXPECT_EQ(std::tie(best.uId, best.score, best.index, best.extra),
              std::make_tuple(Consts::uid, 20, 2, "r"));
    // Two entries prove that the first score was not filed under the second account.
    EXPECT_EQ(outcome<RankEntries>([&](auto reply) { boards.getRankListByOwn(201, 2, 5, reply); })->size(),
              2U);
}

TEST_F(GameClient, AnUnreadableAnswerFailsItsCallerAndIsNoEvent) {
    // The signal is shared by callers of this query, so a bad answer must not reach it as a
    // success.
    Service::getInstance().QUERY_USERDATA_SUCCESS.connect(listener, [](const auto&) { ADD_FAILURE(); });
    const auto query = [](auto reply) { Service::ToQueryUserData(Consts::uid, reply); };
    // The empty text, an unclosed object, a bare null and 100,000 nested brackets, which would
    // exhaust the stack of a parser that recurses without a limit.
    for (const std::string& text :
         {std::string(), std::string("{"), std::string("null"), std::string(100'000, '[')}) {
        answerWith("queryuserdata", text);
        EXPECT_FALSE(outcome<UserDataAnswer>(query)) << text.substr(0, 9);
    }
    // Well-formed answers that leave out what they must say are none either.
    const std::pair<const char*, std::function<bool()>> incomplete[] = {
        {"version/android",
         [&] {
             return outcome<VersionAnswer>([](auto reply) { Service::VisionUp("1.0", reply); }).has_value();
         }},
        {"ticket/query",
         [&] {
             return outcome<TicketAnswer>([](auto reply) { Service::ToQueryTicket(Consts::uid, reply); })
                 .has_value();
         }},
        {"shop/buyitem",
         [&] {
             return outcome<PurchaseAnswer>(
                        [](auto reply) { Service::BuySomthing(Consts::uid, "1003", 1, "m", 0, reply); })
                 .has_value();
         }},
    };
    for (const auto& [path, answered] : incomplete) {
        answerWith(path, R"({"Result":1})");
        EXPECT_FALSE(answered()) << path;
    }
    // The request itself fails here, and the body is neither encoded nor JSON.
    game.failRequests("queryuserdata", {false, 502, "<html>Bad gateway</html>"});
    EXPECT_FALSE(outcome<UserDataAnswer>(query));
    // Back to the ordinary servers: an unknown account fails the caller just as a broken
    // connection does.
    game.restoreNetwork();
    EXPECT_FALSE(
        outcome<UserDataAnswer>([](auto reply) { Service::ToQueryUserData("someone else", reply); }));
}

TEST_F(GameClient, TheClockReadsOneAnswerAndKeepsItsDateThroughNonsense) {
    ServerTimerUtil& clock = Consts::sertimer();
    int completions = 0;
    clock.COMPLETE.connect(listener, [&] { ++completions; });
    for (const char* text : {R"({"t":"2013-04-02 18:00:05"})", R"({"t":"soon-ish"})"}) {
        answerWith("gettime", text);
        clock.gettime();
        // The second request goes out while the first is under way. Four calls in two rounds
        // complete twice, so the pair shares one answer.
        clock.gettime();
        game.step(2);
        // April is month 3, counted from zero. The second text cannot be read: the date stays as
        // it was, yet COMPLETE still fires.
        EXPECT_THAT((std::array{clock.Year, clock.Month, clock.Day, clock.Shi, clock.Fen, clock.Miao}),
                    testing::ElementsAre(2013, 3, 2, 18, 0, 5));
    }
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace iron
