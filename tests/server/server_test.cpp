/*
 * Runs a real HttpServer on a scratch folder and talks to it over HTTP through ServerClient,
 * checking the answers and what survives failures. The small builders make request bodies, which
 * the tests send either as the account's owner or as somebody else. Most tests share a fixture
 * with a logged-in player and a clock they can move; those about disks, folders and crashes start
 * servers of their own. State lives in the server's data folder, so the steps inside a test build
 * on each other and their order matters.
 */
#include "bench/server_client.h"
#include "common/scratch_folder.h"
#include "server/http_server.h"
#include "support/disk.h"
#include "support/mutation.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>

namespace iron::server {
namespace {

using testing::ElementsAre;

// The code stands here in capitals while gift() sends it in small letters, so a successful claim
// also shows that case does not matter.
constexpr const char* kSettings = R"({
    "notice": "公告", "zoneCount": 7, "newestVersion": "1.2", "downloadUrl": "https://example.org/get",
    "giftCodes": [{"code": "ABCDEFGHIJKL11", "role": 1, "sure": "1001:5|", "random": ["1002:1|", "1003:1|"]}],
    "barredAccounts": [{"name": "dongzhuo", "message": "封禁"}]})";

// Serves for reading as well as writing; a read passes empty data. The platform text also picks
// the zone, so another suffix addresses another save.
Json saveOf(const ServerClient& who, const std::string& data, const char* platform = "android_7185") {
    return {{"Platform", platform}, {"Id", who.id}, {"Name", who.name}, {"Data", data}};
}

Json tickets(const ServerClient& who, const Json& amount) {
    return {{"Platform", "android_7185"}, {"Id", who.id}, {"Ticket", amount}};
}

Json order(const ServerClient& who, const std::string& goods, std::int64_t count, int spread = 0,
           const std::string& mark = "mark") {
    return {{"Uid", "android_7185_" + who.id}, {"Id", goods},      {"Num", count},
            {"Platform", "android_7185_2"},    {"Sendmark", mark}, {"Spread", spread}};
}

// Data is JSON written as text inside the JSON body, so it has to be serialized on its own first.
// Action 1 checks a code and action 2 claims it. An empty mark leaves the field out altogether,
// unlike markedTickets(), which sends it empty.
Json gift(const ServerClient& who, int action, const char* code = "abcdefghijkl11", const char* mark = "") {
    Json data = {{"Action", action}, {"Code", code}, {"Mid", who.name + "_" + who.id}};
    if (*mark != 0) {
        data["Mark"] = mark;
    }
    return {{"Id", 1}, {"Data", wire::writeJson(data)}};
}

Json markedTickets(const ServerClient& who, int amount, const char* mark) {
    Json body = {{"Platform", "android_7185"}, {"Id", who.id}, {"Ticket", amount}};
    body["Sendmark"] = mark;
    return body;
}

// The name is deliberately wrong: the board must show the account's own name, which the board test
// checks on the first row.
Json score(const ServerClient& who, int recordIndex, int points) {
    return {{"Idx", 201},      {"Name", "forged"}, {"Id", who.id},
            {"Score", points}, {"Data", "r"},      {"Record_Index", recordIndex}};
}

// Takes a row of an earlier answer as the beaten opponent. Both keys must be there, because a
// const Json cannot add a missing one on access.
Json duel(const ServerClient& who, const Json& beaten = {{"Id", ""}, {"RecordIndex", 0}}) {
    return {{"Idx", 205},
            {"Id", who.id},
            {"Name", who.name},
            {"Data", "record"},
            {"RecordIndex", 10000},
            {"Defeat", beaten["Id"]},
            {"DefeatRecordIndex", beaten["RecordIndex"]}};
}

/// A sound request of every path that acts for an account.
std::vector<std::pair<std::string, Json>> requestsOf(const ServerClient& who) {
    // One test sends these as the wrong account, another sends damaged copies, so a path added
    // here is covered by both. The last body needs Json::array, as plain braces around a single
    // element may be read as a copy of it and not as a list.
    return {{"queryuserdata", saveOf(who, "")},
            {"commituserdatav2", saveOf(who, "overwritten")},
            {"ticket/query", tickets(who, 0)},
            {"ticket/add", tickets(who, 9)},
            {"ticket/minus", tickets(who, 2)},
            {"shop/buyitem", order(who, "1002", 1)},
            {"events", gift(who, 2)},
            {"rank/addpvpinfo", duel(who)},
            {"rank/querypvpinfo", duel(who)},
            {"rank/commitpvpinfo", duel(who)},
            {"rank/commitplayerinfo", Json::array({score(who, 0, 5)})}};
}

// Keeps the order of the rows, so a comparison checks the sorting too; a row without the key
// throws.
std::vector<int> column(const Json& rows, const char* key) {
    std::vector<int> values;
    for (const Json& row : rows) {
        values.push_back(row.at(key));
    }
    return values;
}

int balance(const ServerClient& who) {
    return who.ask("ticket/query", tickets(who, 0)).at("Ticket");
}

// The order of the members matters. The server needs the folder and the clock when it is built and
// may use both until it is gone, so they come before it; guan logs in over the server's URL, so it
// comes after.
class Server : public testing::Test {
protected:
    // A first login with a fresh name creates the account, so no separate registration is needed.
    // The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    ServerClient player(const char* name) {
        ServerClient client(server.url());
        EXPECT_EQ(client.login(name)["Result"], 1);
        return client;
    }

    ScratchFolder folder;
    // In UTC this is 2013-04-02 18:00:05. It is atomic because the server's threads may read it
    // while a test moves it forward.
    std::atomic<std::int64_t> nowMs = 1364925605000;
    HttpServer server{
        {.dataDir = folder.path(), .settings = parseSettings(kSettings), .threads = 8, .nowMs = [this] {
             return nowMs.load();
         }}};
    ServerClient guan = player("关羽");
};

TEST_F(Server, TellsAnyoneItsVersionNoticeAndTime) {
    // The time is answered in local time, so the zone is pinned, and tzset() makes the C library
    // take the change up.
    setenv("TZ", "UTC", 1);
    tzset();
    const ServerClient stranger(server.url());
    EXPECT_EQ(stranger.get("announcement"), "公告");
    EXPECT_EQ(stranger.get("gettime?Cg8="), R"({"Time":"2013-04-02 18:00:05"})");
    // Versions compare part by part as numbers: 1.10 is newer than 1.2, though it sorts before it
    // as text, and 1.2.0 equals 1.2. An empty version counts as outdated.
    for (const auto& [version, outdated] : {std::pair{"1.0.3", 1}, {"1.2.0", 0}, {"1.10", 0}, {"", 1}}) {
        EXPECT_EQ(stranger.ask("version/android", {{"Version", version}}),
                  (Json{{"Result", outdated}, {"Url", "https://example.org/get"}, {"Serverlist", 7}}));
    }
}

TEST_F(Server, LogsInByPasswordAndKeepsNoSecret) {
    ServerClient again(server.url());
    EXPECT_EQ(again.login("关羽", "another-password")["Result"], 0);
    // Empty, with a space, with a line break, and 17 characters long: each is refused as a name.
    for (const char* name : {"", "a b", "line\nbreak", "一二三四五六七八九十一二三四五六七"}) {
        EXPECT_EQ(again.login(name)["Result"], 0) << name;
    }
    EXPECT_EQ(again.login("new", "short")["Result"], 0);
    EXPECT_EQ(again.login("关羽")["Id"], guan.id);

    // Logging out ends only the session that asks. Both clients belong to one account, yet guan's
    // earlier token goes on working.
    EXPECT_EQ(again.send("account/logout", "{}").status, 200);
    EXPECT_EQ(again.send("account/resume", "{}").status, 401);
    EXPECT_EQ(guan.send("account/resume", "{}").status, 200);

    // SQLite may still hold recent writes in the -wal file, so both files are searched. Finding
    // the hash marker first proves that the account data was really read; without it the two
    // absence checks would also pass on empty text.
    std::ostringstream files;
    files << std::ifstream(folder.path() / "server.db").rdbuf()
          << std::ifstream(folder.path() / "server.db-wal").rdbuf();
    EXPECT_NE(files.str().find("$argon2id$"), std::string::npos);
    EXPECT_EQ(files.str().find("a-good-password"), std::string::npos);
    EXPECT_EQ(files.str().find(guan.token), std::string::npos);
}

TEST_F(Server, SlowsRepeatedGuesses) {
    ServerClient thief(server.url());
    // After five wrong guesses even the right password is turned away, with a message asking for
    // two seconds of patience. The test moves the fixture's clock by 2000 ms instead of sleeping.
    for (int guess = 0; guess < 5; ++guess) {
        thief.login("关羽", "a-wrong-guess");
    }
    EXPECT_EQ(thief.login("关羽")["Message"], "尝试次数过多，请2秒后再试");
    nowMs += 2000;
    EXPECT_EQ(thief.login("关羽")["Result"], 1);
}

TEST_F(Server, NobodyActsForAnotherAccount) {
    // Gives guan something to lose: a foreign save, or a foreign change of 9 or 2 tickets, would
    // show in the two checks at the end.
    guan.ask("commituserdatav2", saveOf(guan, "precious"));
    guan.ask("ticket/add", tickets(guan, 50));
    const ServerClient thief = player("thief");
    ServerClient stranger(server.url());
    // Each request is sound but names guan. A logged-in thief gets 403, a client without a login
    // 401, and neither gets a body that could tell something about the account.
    for (const auto& [path, body] : requestsOf(guan)) {
        for (const auto& [answer, status] :
             {std::pair{thief.post(path, body), 403}, {stranger.post(path, body), 401}}) {
            EXPECT_EQ(answer.status, status) << path;
            EXPECT_EQ(answer.body, "") << path;
        }
    }
    // A list that turns foreign half-way is undone whole.
    EXPECT_EQ(thief.post("rank/commitplayerinfo", {score(thief, 0, 1), score(guan, 0, 1)}).status, 403);
    EXPECT_EQ(guan.ask("rank/queryplayersinfobypage", {{"Idx", 201}, {"Pgn", 1}, {"Pgs", 50}}),
              Json::array());
    EXPECT_EQ(guan.ask("queryuserdata", saveOf(guan, ""))["Data"], "precious");
    EXPECT_EQ(balance(guan), 50);
}

TEST_F(Server, KeepsOneSavePerZoneAndNeverCallsAnUnreadableOneNew) {
    EXPECT_EQ(guan.ask("commituserdatav2", saveOf(guan, "first"))["Result"], 1);
    // The second save replaces the first. Its text is SQL, so getting it back unchanged shows that
    // it was stored as data and not run.
    guan.ask("commituserdatav2", saveOf(guan, "'); DROP TABLE saves; --"));
    EXPECT_EQ(guan.ask("queryuserdata", saveOf(guan, "")),
              (Json{{"Result", 1}, {"Status", 0}, {"Message", ""}, {"Data", "'); DROP TABLE saves; --"}}));
    EXPECT_EQ(guan.ask("queryuserdata", saveOf(guan, "", "android_7185_1"))["Result"], 0);

    // A second connection removes the table under the running server. The answer must be an error
    // and not Result 0, which is what a zone without a save gets and would make an existing player
    // look new.
    Database other(folder.path() / "server.db");
    other.transaction([&] { other.run("DROP TABLE saves"); });
    const auto answer = guan.post("queryuserdata", saveOf(guan, ""));
    EXPECT_EQ(answer.status, 500);
    EXPECT_EQ(answer.body, "");
}

TEST(ADataFolder, ServesOneServerAtATime) {
    const ScratchFolder folder;
    {
        // The inner block ends the first server before the last start, which shows that the folder
        // is released again.
        const HttpServer first({.dataDir = folder.path(), .threads = 1});
        EXPECT_THROW(HttpServer({.dataDir = folder.path(), .threads = 1}), std::runtime_error);
    }
    EXPECT_NO_THROW(HttpServer({.dataDir = folder.path(), .threads = 1}));
}

TEST_F(Server, TellsABarredAccountSoAndLetsItChangeNothing) {
    // Logging in still works for a barred account, which is how it gets to read the message.
    // Writing is refused with 403, and reading gives Status 2 and no data.
    const ServerClient barred = player("dongzhuo");
    EXPECT_EQ(barred.post("commituserdatav2", saveOf(barred, "x")).status, 403);
    EXPECT_EQ(barred.ask("queryuserdata", saveOf(barred, "")),
              (Json{{"Result", 1}, {"Status", 2}, {"Message", "封禁"}, {"Data", ""}}));
}

TEST_F(Server, TheWalletNeitherOverdrawsNorOverflows) {
    guan.ask("ticket/add", tickets(guan, 100));
    // With 100 in the wallet, 2147483548 is the smallest amount that passes the 32-bit limit: the
    // sum would be 2147483648, one more than fits. Taking the same amounts away must fail as well,
    // as they are zero, negative or more than the wallet holds.
    for (const std::int64_t amount : {0L, -5L, 2147483548L, INT64_MAX, INT64_MIN}) {
        EXPECT_EQ(guan.ask("ticket/add", tickets(guan, amount))["Result"], 0) << amount;
        EXPECT_EQ(guan.ask("ticket/minus", tickets(guan, amount))["Result"], 0) << amount;
    }
    std::atomic<int> taken = 0;
    {
        // Forty threads each try to take 7 from 100. Exactly 14 can succeed, as 14 x 7 = 98 leaves
        // 2; a check made apart from its update could let more through. The threads are joined at
        // the end of the block, before the count is read.
        std::vector<std::jthread> threads;
        threads.reserve(40);
        for (int i = 0; i < 40; ++i) {
            threads.emplace_back(
                [&] { taken += guan.ask("ticket/minus", tickets(guan, 7))["Result"].get<int>(); });
        }
    }
    EXPECT_EQ(taken, 14);
    EXPECT_EQ(balance(guan), 2);
}

TEST_F(Server, ChargesTheTablesPrices) {
    struct Case {
        const char* goods;
        std::int64_t count;
        int spread;
        int price; ///< 0: refused.
    };
    // Goods 1003 cost 49 each, so two cost 98. A spread replaces the price of 1012, which is 180:
    // 117 is accepted, while 181 and -1 are refused. The tj goods follow prices of their own,
    // where 30000 of tj1001 cost 1 and 20000 are refused.
    const Case cases[] = {
        {"1001", 500000, 0, 1000}, {"1003", 2, 0, 98},      {"63", 1, 0, 990},         {"1012", 1, 0, 180},
        {"1012", 1, 117, 117},     {"tj1001", 30000, 0, 1}, {"tj1001", 100000, 0, 10}, {"tj1012", 1, 0, 18},
        {"1001", 5001, 0, 0},      {"1002", 101, 0, 0},     {"1002", 0, 0, 0},         {"1002", -1, 0, 0},
        {"63", 2, 0, 0},           {"1012", 1, 181, 0},     {"1012", 1, -1, 0},        {"1005", 1, 1, 0},
        {"tj1001", 20000, 0, 0},   {"1007", 1, 0, 0},       {"1015", 1, 0, 0}};
    // The accepted rows add up to 2414, so 3500 covers them with 1086 to spare and no refusal can
    // come from an empty wallet.
    int expected = 3500;
    guan.ask("ticket/add", tickets(guan, expected));
    const std::string mark(5000, 'z');
    for (const Case& c : cases) {
        Json answer = guan.ask("shop/buyitem", order(guan, c.goods, c.count, c.spread, mark));
        expected -= c.price;
        EXPECT_EQ(answer["Result"], c.price > 0 ? 1 : 0) << c.goods << " x" << c.count;
        EXPECT_EQ(answer["Ticket"], expected) << c.goods << " x" << c.count;
        EXPECT_EQ(answer["Sendmark"], mark);
    }
    // The answer names the goods without the tj prefix.
    EXPECT_EQ(guan.ask("shop/buyitem", order(guan, "tj1002", 10))["Id"], "1002");
}

TEST_F(Server, ChargesARepeatedPurchaseOnce) {
    // Exactly the price of one 1003, so a second charge could not go through. With ?once the
    // repeated order is answered as a success but not charged; the price test sends one mark with
    // many orders, without ?once, and pays for each.
    guan.ask("ticket/add", tickets(guan, 49));
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(guan.ask("shop/buyitem?once", order(guan, "1003", 1))["Result"], 1);
    }
    // The mark is the same but the goods differ, so this must not pass for the purchase already
    // made.
    EXPECT_EQ(guan.ask("shop/buyitem?once", order(guan, "1005", 1))["Result"], 0);
    EXPECT_EQ(balance(guan), 0);
}

TEST_F(Server, AGiftCodeIsCheckedFreelyAndClaimedOncePerAccount) {
    // A check uses nothing up, so asking twice gives the same answer and the claim below still
    // works.
    for (int check = 0; check < 2; ++check) {
        EXPECT_EQ(guan.ask("events", gift(guan, 1)),
                  (Json{{"ErrCode", 0}, {"Message", ""}, {"Data", R"({"Role":1})"}}));
    }
    // The goods arrive as JSON text inside the answer and have to be parsed a second time.
    const Json goods = *wire::parseJson(guan.ask("events", gift(guan, 2))["Data"].get<std::string>());
    EXPECT_EQ(goods.at("Data").at(2),
              Json::parse(R"({"Sure":"1001:5|","Random":[{"Data":"1002:1|"},{"Data":"1003:1|"}]})"));
    // After the claim a check is refused as well. An unknown code and a body without Data also get
    // an error code, not a success.
    for (const Json& refused :
         {gift(guan, 1), gift(guan, 2), gift(guan, 2, "ZZZZZZZZZZZZ11"), Json{{"Id", 1}}}) {
        EXPECT_NE(guan.ask("events", refused).at("ErrCode"), 0);
    }
    const ServerClient zhang = player("张飞");
    EXPECT_EQ(zhang.ask("events", gift(zhang, 2))["ErrCode"], 0);
}

TEST_F(Server, AMarkedTicketChangeAskedAgainCountsOnce) {
    // First pass: add 30 gives 30, take 10 gives 20. Second pass: both are recognized by their
    // mark and change nothing, so both report the present 20. Add and minus share the mark "a"
    // without being confused, so a mark counts for each direction separately.
    for (const int balanceAfterAdd : {30, 20}) {
        EXPECT_EQ(guan.ask("ticket/add", markedTickets(guan, 30, "a")),
                  (Json{{"Result", 1}, {"Ticket", balanceAfterAdd}}));
        EXPECT_EQ(guan.ask("ticket/minus", markedTickets(guan, 10, "a")),
                  (Json{{"Result", 1}, {"Ticket", 20}}));
    }
    // A refusal leaves no receipt: asked again, it is still refused, and then paid once it can be.
    EXPECT_EQ(guan.ask("ticket/minus", markedTickets(guan, 50, "b"))["Result"], 0);
    EXPECT_EQ(guan.ask("ticket/minus", markedTickets(guan, 50, "b"))["Result"], 0);
    // Changes without a mark count each time: 20 + 30 + 30 = 80. The marked 50 is then taken once,
    // although it is answered twice with success, and 30 remain.
    guan.ask("ticket/add", tickets(guan, 30));
    guan.ask("ticket/add", tickets(guan, 30));
    EXPECT_EQ(balance(guan), 80);
    EXPECT_EQ(guan.ask("ticket/minus", markedTickets(guan, 50, "b"))["Result"], 1);
    EXPECT_EQ(guan.ask("ticket/minus", markedTickets(guan, 50, "b"))["Result"], 1);
    EXPECT_EQ(balance(guan), 30);
    // An empty mark is accepted, while a mark that is not text makes the request malformed.
    EXPECT_EQ(guan.post("ticket/minus", markedTickets(guan, 1, "")).status, 200);
    EXPECT_EQ(guan.post("ticket/minus",
                        {{"Platform", "android_7185"}, {"Id", guan.id}, {"Ticket", 1}, {"Sendmark", 5}})
                  .status,
              400);
}

TEST_F(Server, AClaimAskedAgainUnderItsMarkBringsItsGoodsAgainAndNoOtherDoes) {
    // The mark stands for one claim by one account. Repeating it brings the identical answer, so a
    // client that missed the first one still gets its goods. Another mark, no mark, or a mere
    // check gets code 3, and zhang can use the same mark for a claim of his own.
    const Json first = guan.ask("events", gift(guan, 2, "abcdefghijkl11", "m1"));
    ASSERT_EQ(first["ErrCode"], 0);
    EXPECT_EQ(guan.ask("events", gift(guan, 2, "abcdefghijkl11", "m1")), first);
    for (const Json& refused :
         {gift(guan, 2, "abcdefghijkl11", "m2"), gift(guan, 2), gift(guan, 1, "abcdefghijkl11", "m1")}) {
        EXPECT_EQ(guan.ask("events", refused)["ErrCode"], 3);
    }
    const ServerClient zhang = player("张飞");
    EXPECT_EQ(zhang.ask("events", gift(zhang, 2, "abcdefghijkl11", "m1"))["ErrCode"], 0);
}

/// A disk that fills while the server runs: the server says so, and what it stored last stays readable.
TEST(ServerDisk, AFullDiskIsToldAndKeepsTheLastSave) {
    const ScratchFolder folder;
    TestDisk::run(
        [&] {
            // The disk must be mounted before the server starts, so that its files land on the 8
            // MiB that can be filled.
            TestDisk::mountSmall(folder.path(), 8 << 20);
            HttpServer server({.dataDir = folder.path(), .threads = 2});
            ServerClient guan(server.url());
            guan.login("关羽");
            // An ASSERT, since the last check means nothing unless this save was stored.
            ASSERT_EQ(guan.ask("commituserdatav2", saveOf(guan, "first"))["Result"], 1);
            TestDisk::fill(folder.path());
            // The large save needs new room, whereas a short one could fit into space the files
            // already occupy.
            const ServerClient::Answer full =
                guan.post("commituserdatav2", saveOf(guan, std::string(300'000, 's')));
            EXPECT_EQ(full.status, 507);
            EXPECT_EQ(full.body, "full");
            TestDisk::makeRoom(folder.path());
            EXPECT_EQ(guan.ask("queryuserdata", saveOf(guan, ""))["Data"], "first");
        },
        true);
}

TEST(ServerDisk, StartsOnlyWhereItCanWriteAndSaysWhy) {
    const ScratchFolder folder;
    TestDisk::run(
        [&] {
            TestDisk::mountSmall(folder.path(), 1 << 20);
            { const HttpServer first({.dataDir = folder.path(), .threads = 1}); }
            // Turns a start into text: the reason of a StorageFailure, or "started". Other
            // exceptions pass through and fail the test.
            const auto startError = [&] {
                try {
                    const HttpServer server({.dataDir = folder.path(), .threads = 1});
                } catch (const StorageFailure& failure) {
                    return std::string(failure.what());
                }
                return std::string("started");
            };
            TestDisk::fill(folder.path());
            EXPECT_THAT(startError(), testing::HasSubstr("is full"));
            // Room is made before the disk turns read-only, so the second message cannot be about
            // fullness.
            TestDisk::makeRoom(folder.path());
            TestDisk::makeReadOnly(folder.path());
            EXPECT_THAT(startError(), testing::HasSubstr("cannot be written"));
        },
        true);
}

TEST_F(Server, BoardsHoldOneRowPerCharacterBestFirst) {
    const ServerClient zhang = player("张飞");
    // The board is then guan 30, zhang 30, zhang 20, guan 10. Raising guan's first character to 25
    // lifts it from rank 4 to 3, and the answer reports both the old and the new standing. On
    // equal scores guan, who got there first, stays on top.
    guan.ask("rank/commitplayerinfo", {score(guan, 0, 10), score(guan, 1, 30)});
    zhang.ask("rank/commitplayerinfo", {score(zhang, 0, 30), score(zhang, 2, 20)});
    EXPECT_EQ(guan.ask("rank/commitplayerinfo", Json::array({score(guan, 0, 25)})),
              Json::parse(R"([{"Idx":201,"Nowrank":3,"Nowscore":25,"Lastrank":4,"Lastscore":10}])"));

    Json page = guan.ask("rank/queryplayersinfobypage", {{"Idx", 201}, {"Pgn", 1}, {"Pgs", 3}});
    EXPECT_THAT(column(page, "Score"), ElementsAre(30, 30, 25));
    EXPECT_EQ(page[0]["Name"], "关羽");
    EXPECT_THAT(
        column(guan.ask("rank/queryplayersinfobypage", {{"Idx", 201}, {"Pgn", 2}, {"Pgs", 3}}), "Rank"),
        ElementsAre(4));
    EXPECT_THAT(column(guan.ask("rank/queryplayerinfo", {{"Idx", 201}, {"Name", "张飞"}}), "Rank"),
                ElementsAre(2, 4));
    // Num counts the whole window: three rows around rank 3 are ranks 2 to 4.
    EXPECT_THAT(column(guan.ask("rank/queryplayersinfobyrange",
                                {{"Idx", 201}, {"Name", "关羽"}, {"Record_Index", 0}, {"Num", 3}}),
                       "Rank"),
                ElementsAre(2, 3, 4));
}

TEST_F(Server, TheLadderIsClimbedFromTheLastPlace) {
    EXPECT_EQ(guan.ask("rank/querypvpinfo", duel(guan)), Json::array());
    // Entering twice leaves one row. The newcomer gets rank 21, below the 20 already there, and
    // the offers are the four places above it followed by its own.
    guan.ask("rank/addpvpinfo", duel(guan));
    Json offers = guan.ask("rank/addpvpinfo", duel(guan));
    EXPECT_THAT(column(offers, "Rank"), ElementsAre(17, 18, 19, 20, 21));
    // Beating the first offer moves guan up four places: 21, 17, 13, 9, 5, 1, so five wins reach
    // the top. There the offers are the four places below, with guan's own row still last.
    for (int win = 0; win < 5; ++win) {
        offers = guan.ask("rank/commitpvpinfo", duel(guan, offers.front()));
    }
    EXPECT_THAT(column(offers, "Rank"), ElementsAre(2, 3, 4, 5, 1));
    EXPECT_EQ(offers.back()["Id"], guan.id);
    EXPECT_EQ(offers[3]["Id"], "天下无双");
    // The first offer is now rank 2, and beating somebody below changes nothing.
    EXPECT_EQ(guan.ask("rank/commitpvpinfo", duel(guan, offers.front())), offers);
    EXPECT_THAT(
        column(guan.ask("rank/querypvpinfobylimit", {{"Idx", 205}, {"Start", 20}, {"Count", 20}}), "Rank"),
        ElementsAre(20, 21));
}

TEST_F(Server, RefusesOversizedAndMalformedBodiesAndGoesOn) {
    EXPECT_EQ(guan.send("commituserdatav2", std::string(wire::kMaxBodyBytes + 1, 'A')).status, 413);
    // send() passes the text on as it is, so it can carry a body that is not even encoded. The
    // long run of brackets below tests nesting so deep that a recursive parser could exhaust its
    // stack.
    EXPECT_EQ(guan.send("ticket/add", "not Base64").status, 400);
    EXPECT_EQ(guan.post("ticket/add", tickets(guan, 1.5)).status, 400);
    EXPECT_EQ(guan.send("account/login", std::string(100000, '[')).status, 400);
    EXPECT_EQ(guan.send("no/such/path", "").status, 404);
    // The fixed seed makes a failing round repeatable. A damaged body may still be sound (200), be
    // malformed (400) or name another account (403); an answer such as 500 fails the test and
    // prints the text that caused it.
    std::mt19937 random(1);
    for (const auto& [path, body] : requestsOf(guan)) {
        for (int round = 0; round < 100; ++round) {
            const std::string text = mutated(wire::writeJson(body), random);
            ASSERT_THAT(guan.send(path, wire::encodeBody(text)).status, testing::AnyOf(200, 400, 403))
                << text;
        }
    }
    EXPECT_EQ(guan.get("announcement"), "公告");
}

TEST_F(Server, ASecondServerCannotShareThePort) {
    // The port is what follows the last colon of the URL. The second server gets a folder of its
    // own, so that the refusal comes from the port and not from the folder being in use.
    const int port = std::stoi(server.url().substr(server.url().rfind(':') + 1));
    EXPECT_THROW(HttpServer({.dataDir = folder.path() / "second", .port = port}), std::runtime_error);
}

/// A server in a process of its own, killed without warning when this ends.
class DoomedServer {
public:
    // The child starts the server, sends its URL through the pipe and then sleeps in pause() until
    // it is killed. The parent's read() blocks until the URL arrives, so the server is up once the
    // constructor returns.
    explicit DoomedServer(const std::filesystem::path& dataDir) {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        // fork() copies only the calling thread, so the test starts a new server only after its
        // own request threads have been joined.
        child_ = fork();
        if (child_ == 0) {
            const HttpServer server({.dataDir = dataDir, .threads = 8});
            dprintf(ends[1], "%s", server.url().c_str());
            pause();
        }
        // While the parent kept its copy of the writing end open, read() would wait forever for a
        // child that died before writing.
        close(ends[1]);
        // 64 is only the room for reading; the second resize cuts the text to the bytes received.
        url.resize(64);
        url.resize(static_cast<std::size_t>(read(ends[0], url.data(), url.size())));
        close(ends[0]);
    }

    ~DoomedServer() {
        // SIGKILL cannot be caught, so the server gets no chance to flush or close anything.
        // Waiting for the child makes sure it is gone before the next server opens the same
        // folder.
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }

    std::string url;

private:
    pid_t child_ = 0;
};

TEST(KilledServer, LosesNothingThatItAcknowledged) {
    // Writing to the connection of a killed server would otherwise end the test process by signal
    // instead of giving the client an error.
    std::signal(SIGPIPE, SIG_IGN);
    const ScratchFolder folder;
    std::optional<DoomedServer> server(folder.path());
    ServerClient guan(server->url);
    guan.login("关羽");
    // Makes each save larger; std::stoi later reads the leading number and stops at the first
    // space.
    const std::string padding(8000, ' ');
    std::atomic<int> saves = 0;
    std::atomic<int> added = 0;

    for (int round = 1; round <= 5; ++round) {
        {
            // The number saved is one ahead of the counter, which rises only after the answer. The
            // stored number is therefore at least the counter, and higher when the last answer was
            // lost.
            const std::jthread saver([&] {
                while (guan.ask("commituserdatav2",
                                saveOf(guan, std::to_string(saves + 1) + padding))["Result"] == 1) {
                    ++saves;
                }
            });
            const std::jthread earner([&] {
                while (guan.ask("ticket/add", tickets(guan, 1))["Result"] == 1) {
                    ++added;
                }
            });
            // Waits until both threads have 20 more successes per round, for at most 10,000 naps
            // of a millisecond. The counters run on through the rounds, hence 20 * round.
            for (int waited = 0; waited < 10'000 && std::min(saves.load(), added.load()) < 20 * round;
                 ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // The kill must come inside the block: the two loops end only when a request fails,
            // and the jthreads are joined on leaving it.
            server.reset();
        }
        // The new server has its own URL. The client does not log in again, so its session has to
        // survive the kill as well.
        guan.url = server.emplace(folder.path()).url;
        ASSERT_GE(saves, 20 * round);
        EXPECT_GE(std::stoi(guan.ask("queryuserdata", saveOf(guan, ""))["Data"].get<std::string>()), saves);
        // One request a round may have been stored without its answer getting out.
        EXPECT_THAT(balance(guan) - added, testing::AllOf(testing::Ge(0), testing::Le(round)));
    }
}

} // namespace
} // namespace iron::server
