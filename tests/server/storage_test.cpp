// What one account can make the server store: only what the game keeps, under the keys that it uses.

#include "bench/server_client.h"
#include "common/scratch_folder.h"
#include "server/handlers.h"
#include "server/http_server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

namespace iron::server {
namespace {

using testing::ElementsAreArray;

// Must agree with the number in kSettings. Zones run from 0 to 6 here, so 7 is the first zone that
// the server has to refuse.
constexpr int kZones = 7;
constexpr const char* kSettings = R"({"zoneCount": 7})";

/// The code and the board ids of a zone, as the game forms them.
std::string platformOf(int zone) {
    // Zone 0 has the bare code, without a suffix. That is why "android_7185_0" is among the
    // refused spellings further down.
    return zone == 0 ? "android_7185" : fmt::format("android_7185_{}", zone);
}

int boardOf(int zone, int board) {
    // Board 205 of zone 3 is 3205. With seven zones on offer, 6206 is still a board and 7201 no
    // longer is.
    return zone * 1000 + board;
}

// Serves for writing and for reading a save: both requests are sent this same body, and a read
// leaves the data at its default.
Json saveOf(const ServerClient& who, const std::string& platform, const std::string& data = "save") {
    return {{"Platform", platform}, {"Id", who.id}, {"Name", who.name}, {"Data", data}};
}

// The index goes under "Record_Index" here but under "RecordIndex" in duelOf; the two spellings
// are not interchangeable.
Json scoreOf(const ServerClient& who, std::int64_t board, std::int64_t recordIndex, int points = 5) {
    return {{"Idx", board},    {"Name", who.name}, {"Id", who.id},
            {"Score", points}, {"Data", "record"}, {"Record_Index", recordIndex}};
}

Json duelOf(const ServerClient& who, std::int64_t board, std::int64_t recordIndex) {
    return {{"Idx", board},
            {"Id", who.id},
            {"Name", who.name},
            {"Data", "record"},
            {"RecordIndex", recordIndex},
            {"Defeat", ""},
            {"DefeatRecordIndex", 0}};
}

// Places count from 1, so a start of 3 with a count of 2 asks for the third and fourth rows.
Json ladderPage(std::int64_t board, int start = 1, int count = 50) {
    return {{"Idx", board}, {"Start", start}, {"Count", count}};
}

// The mark identifies one change of the balance: the same request sent again with the same mark
// must be answered without counting a second time.
Json markedTickets(const ServerClient& who, int amount, const std::string& mark) {
    return {{"Platform", "android_7185"}, {"Id", who.id}, {"Ticket", amount}, {"Sendmark", mark}};
}

std::vector<int> ranksOf(const Json& rows) {
    std::vector<int> ranks;
    for (const Json& row : rows) {
        ranks.push_back(row.at("Rank"));
    }
    return ranks;
}

/// Every row that an account can add to, and the bytes of what it holds, by table.
using Stored = std::map<std::string, std::int64_t>;

// Reads the database file through a connection of its own while the server is running. Two results
// can be compared whole, so a single check covers the counts and sizes of all the tables listed.
Stored storedIn(const std::filesystem::path& folder) {
    Database db(folder / "server.db");
    Stored stored;
    db.transaction([&] {
        // A SELECT of nothing but subqueries yields exactly one row, so one call of next is
        // enough. For a table without rows total() gives 0 where sum() would give null.
        Rows rows = db.query(
            "SELECT (SELECT count(*) FROM saves), (SELECT total(length(data)) FROM saves), "
            "(SELECT count(*) FROM scores), (SELECT total(length(data)) FROM scores), "
            "(SELECT count(*) FROM ladder), (SELECT total(length(data)) FROM ladder), "
            "(SELECT count(*) FROM receipts), (SELECT count(*) FROM claims), (SELECT count(*) FROM tokens)");
        rows.next();
        const char* names[] = {"saves",        "save bytes", "scores", "score bytes", "ladder",
                               "ladder bytes", "receipts",   "claims", "tokens"};
        // Names and columns are matched by position alone: a column added to the query needs its
        // name at the same place in the list.
        for (int column = 0; column < static_cast<int>(std::size(names)); ++column) {
            stored[names[column]] = rows.number(column);
        }
    });
    return stored;
}

// The order of the members matters. The server is built on the folder and the client on the
// server's address; destruction runs the other way, so the folder outlives the server that uses
// it.
class Storage : public testing::Test {
protected:
    ScratchFolder folder;
    HttpServer server{{.dataDir = folder.path(), .settings = parseSettings(kSettings), .threads = 4}};
    ServerClient cao{server.url()};

    // A failed assertion here keeps the test body from running, so the tests can rely on an
    // account that is logged in.
    void SetUp() override { ASSERT_EQ(cao.login("曹操")["Result"], 1); }
};

// Gathers requests that are each wrong in one way, sends them all between two snapshots of the
// database, and expects the snapshots to be equal.
TEST_F(Storage, RefusesEveryKeyThatTheGameDoesNotUseAndStoresNothing) {
    // Something of each kind already stored, so that an overwrite would show as well as a new row.
    ASSERT_EQ(cao.ask("commituserdatav2", saveOf(cao, "android_7185"))["Result"], 1);
    ASSERT_EQ(cao.post("rank/commitplayerinfo", Json::array({scoreOf(cao, 201, 0)})).status, 200);
    ASSERT_EQ(cao.post("rank/addpvpinfo", duelOf(cao, 205, 10000)).status, 200);

    std::vector<std::pair<std::string, Json>> attempts;
    // Near misses of a valid code: the first zone past the last, other spellings of zones 0 and 1,
    // a number too large for 32 bits, wrong case, and stray blanks or line ends.
    for (const char* platform :
         {"android_7185_7", "android_7185_0", "android_7185_01", "android_7185_-1", "android_7185_+1",
          "android_7185_1 ", "android_7185_", "android_7185_99999999999", "ANDROID_7185", "ios_7185", "",
          "android_7185_1\n"}) {
        // "invented" is longer than the stored "save", so an overwrite would change the byte count
        // even though the number of rows stayed the same.
        attempts.emplace_back("commituserdatav2", saveOf(cao, platform, "invented"));
        attempts.emplace_back("queryuserdata", saveOf(cao, platform));
    }
    // Boards of no zone on offer, or of no kind that the game keeps.
    for (const std::int64_t board : {0, 200, 207, 1, 1207, 6200, 7201, 7206, 2147483647}) {
        attempts.emplace_back("rank/commitplayerinfo", Json::array({scoreOf(cao, board, 0)}));
        attempts.emplace_back("rank/queryplayersinfobypage", Json{{"Idx", board}, {"Pgn", 1}, {"Pgs", 20}});
    }
    // The ladder keeps places, which no score path may write.
    attempts.emplace_back("rank/commitplayerinfo", Json::array({scoreOf(cao, 205, 10000)}));
    // The role on the hero boards, the character's key on the merit board.
    for (const auto& [board, recordIndex] : std::vector<std::pair<int, std::int64_t>>{{201, 3},
                                                                                      {201, 10000},
                                                                                      {202, 1},
                                                                                      {203, 0},
                                                                                      {204, 1},
                                                                                      {1204, 0},
                                                                                      {206, 0},
                                                                                      {206, 2},
                                                                                      {206, 10001},
                                                                                      {206, 50000},
                                                                                      {206, 2147483647},
                                                                                      {3206, 9999}}) {
        // Board 201 takes roles 0 to 2, while 202, 203 and 204 each take one role: 0, 1 and 2 in
        // turn. Board 206 takes 10000, 20000, 30000 and 40000, so 10001 lies between two keys and
        // 50000 is one step too far.
        attempts.emplace_back("rank/commitplayerinfo", Json::array({scoreOf(cao, board, recordIndex)}));
    }
    // A list that turns unknown half-way is refused whole.
    attempts.emplace_back("rank/commitplayerinfo",
                          Json::array({scoreOf(cao, 202, 0, 99), scoreOf(cao, 207, 0, 99)}));
    // The first four pairs carry a plausible index but name a board that is no ladder on offer;
    // the others name a real ladder with an index outside its keys. Board 205 with 10000 is
    // missing because the setup above joined with it successfully.
    for (const auto& [board, recordIndex] :
         std::vector<std::pair<std::int64_t, std::int64_t>>{{201, 10000},
                                                            {206, 10000},
                                                            {7205, 10000},
                                                            {1206, 20000},
                                                            {205, 0},
                                                            {205, 1},
                                                            {205, 10001},
                                                            {205, 50000},
                                                            {6205, 2147483647}}) {
        for (const char* path : {"rank/addpvpinfo", "rank/commitpvpinfo", "rank/querypvpinfo"}) {
            attempts.emplace_back(path, duelOf(cao, board, recordIndex));
        }
    }
    // Reading a page is refused by the same rule as writing: 201 and 206 exist but are not
    // ladders, and 7205 belongs to a zone past the last.
    for (const std::int64_t board : {201, 206, 7205, 999, 2147483647}) {
        attempts.emplace_back("rank/querypvpinfobylimit", ladderPage(board));
    }

    // Taken after the valid requests and before the first bad one, so any difference at the end
    // comes from what lies between.
    const Stored before = storedIn(folder.path());
    for (const auto& [path, body] : attempts) {
        const ServerClient::Answer answer = cao.post(path, body);
        // The range demands a refusal that blames the request; a status of 500 or more would mean
        // that the server itself failed on the input.
        EXPECT_THAT(answer.status, testing::AllOf(testing::Ge(400), testing::Lt(500))) << path << " " << body;
        EXPECT_EQ(answer.body, "") << path << " " << body;
    }
    // Reading a page of a ladder that nobody joined yet seats nobody on it.
    for (int zone = 1; zone < kZones; ++zone) {
        EXPECT_FALSE(cao.ask("rank/querypvpinfobylimit", ladderPage(boardOf(zone, 205))).empty());
    }
    EXPECT_EQ(storedIn(folder.path()), before);
}

// The counterpart of the refusals: every key that the game forms is accepted in every zone, and no
// zone overwrites another's rows.
TEST_F(Storage, EveryZoneOnOfferKeepsItsSaveBoardsAndLadder) {
    for (int zone = 0; zone < kZones; ++zone) {
        const std::string save = fmt::format("save of zone {}", zone);
        ASSERT_EQ(cao.ask("commituserdatav2", saveOf(cao, platformOf(zone), save))["Result"], 1) << zone;

        Json scores = Json::array();
        // Each role writes twice under its own index: on the shared board 201 and on its own
        // board. Role 2 of zone 1 goes to 1201 and to 1204, both with index 2.
        for (int role = 0; role < 3; ++role) {
            scores.push_back(scoreOf(cao, boardOf(zone, 201), role, 10 + role));
            scores.push_back(scoreOf(cao, boardOf(zone, 202 + role), role, 10 + role));
        }
        for (int slot = 1; slot <= 4; ++slot) {
            scores.push_back(scoreOf(cao, boardOf(zone, 206), slot * 10000, slot));
        }
        // All ten scores of the zone travel in one list, six from the roles and four from the
        // slots, and the answer has to hold as many entries.
        ASSERT_EQ(cao.ask("rank/commitplayerinfo", scores).size(), scores.size()) << zone;
        const Json joined = cao.ask("rank/addpvpinfo", duelOf(cao, boardOf(zone, 205), 20000));
        // Has to stop the test on an empty answer, since the next line reads the last row.
        ASSERT_FALSE(joined.empty()) << zone;
        EXPECT_EQ(joined.back()["Id"], cao.id);
    }
    // A second loop, run once all zones are written: reading back inside the first loop would miss
    // a later zone that overwrote an earlier one.
    for (int zone = 0; zone < kZones; ++zone) {
        EXPECT_EQ(cao.ask("queryuserdata", saveOf(cao, platformOf(zone)))["Data"],
                  fmt::format("save of zone {}", zone));
        // The page has room for nine rows, more than the four or three expected, so surplus rows
        // would show in the count.
        const Json merit =
            cao.ask("rank/queryplayersinfobypage", {{"Idx", boardOf(zone, 206)}, {"Pgn", 1}, {"Pgs", 9}});
        EXPECT_EQ(merit.size(), 4U) << zone;
        const Json heroes =
            cao.ask("rank/queryplayersinfobypage", {{"Idx", boardOf(zone, 201)}, {"Pgn", 1}, {"Pgs", 9}});
        EXPECT_EQ(heroes.size(), 3U) << zone;
        EXPECT_EQ(cao.ask("rank/querypvpinfo", duelOf(cao, boardOf(zone, 205), 20000)).back()["Id"], cao.id);
    }
    const Stored stored = storedIn(folder.path());
    EXPECT_EQ(stored.at("saves"), kZones);
    // Ten rows for each of seven zones make 70. Fewer would mean that two keys fell on the same
    // row.
    EXPECT_EQ(stored.at("scores"), kZones * 10);
}

// Compares a ladder before and after the first account joins. Before, its rows are shown without
// being stored; afterwards the same rows must come back with the newcomer behind them.
TEST_F(Storage, AnEmptyLadderShowsTheHouseWhereJoiningSeatsIt) {
    const Json shown = cao.ask("rank/querypvpinfobylimit", ladderPage(205, 1, 200));
    // Must hold before the indexes 2 and 3 are used below. The count of 200 is meant to fetch the
    // whole ladder in one page.
    ASSERT_GE(shown.size(), 5U);
    EXPECT_EQ(ranksOf(shown).front(), 1);
    EXPECT_EQ(ranksOf(shown).back(), static_cast<int>(shown.size()));
    EXPECT_EQ(cao.ask("rank/querypvpinfobylimit", ladderPage(205, 3, 2)),
              Json(Json::array({shown[2], shown[3]})));
    // A page that starts one place past the last is an empty list, not an error.
    EXPECT_EQ(cao.ask("rank/querypvpinfobylimit", ladderPage(205, static_cast<int>(shown.size()) + 1)),
              Json::array());
    // Three pages have been read by now, and none of them may have written a row.
    EXPECT_EQ(storedIn(folder.path()).at("ladder"), 0);

    cao.ask("rank/addpvpinfo", duelOf(cao, 205, 30000));
    const Json seated = cao.ask("rank/querypvpinfobylimit", ladderPage(205, 1, 200));
    ASSERT_EQ(seated.size(), shown.size() + 1);
    // Everything except the last row has to equal the earlier page, so a player sees no place
    // change merely because somebody joined.
    EXPECT_EQ(Json(std::vector(seated.begin(), seated.end() - 1)), shown);
    EXPECT_EQ(seated.back()["Id"], cao.id);
}

// Fills one account's receipts up to the bound, makes further marked changes, and expects the
// totals of the database not to move.
TEST_F(Storage, MarkedTicketChurnKeepsOnlyTheNewestReceipts) {
    ServerClient liu{server.url()};
    ASSERT_EQ(liu.login("刘备")["Result"], 1);
    // This receipt is older than all those of the other account. If old receipts were dropped
    // without regard to the account, it would be among the first to go.
    ASSERT_EQ(liu.ask("ticket/add", markedTickets(liu, 5, "before"))["Result"], 1);
    // As if the account had already churned up to the bound.
    {
        Database db(folder.path() / "server.db");
        // Rows are inserted directly instead of through requests. The surrounding block ends the
        // connection before the server is asked for anything more.
        db.transaction([&] {
            for (int receipt = 0; receipt < kKeptReceipts; ++receipt) {
                db.run("INSERT INTO receipts (account, purchase) VALUES (?, ?)", std::stoll(cao.id),
                       fmt::format("churned {}", receipt));
            }
        });
    }
    const Stored before = storedIn(folder.path());

    // Each round leaves two receipts, one for giving and one for taking, so 80 are added and as
    // many old ones must go.
    constexpr int kRounds = 40;
    std::string lastMark;
    for (int round = 0; round < kRounds; ++round) {
        lastMark = fmt::format("take {}", round);
        ASSERT_EQ(cao.ask("ticket/add", markedTickets(cao, 1, fmt::format("give {}", round)))["Result"], 1);
        // Taking back the one ticket just given returns the balance to 0 in each round, which is
        // the balance expected in the repeated answer below.
        ASSERT_EQ(cao.ask("ticket/minus", markedTickets(cao, 1, lastMark))["Result"], 1);
    }
    EXPECT_EQ(storedIn(folder.path()), before);

    // The newest receipts still keep a change asked again from counting twice; another account's stay.
    const Json again = cao.ask("ticket/minus", markedTickets(cao, 1, lastMark));
    EXPECT_EQ(again, (Json{{"Result", 1}, {"Ticket", 0}}));
    // Counting the change again would answer 10 tickets instead of 5.
    EXPECT_EQ(liu.ask("ticket/add", markedTickets(liu, 5, "before")), (Json{{"Result", 1}, {"Ticket", 5}}));
}

} // namespace
} // namespace iron::server
