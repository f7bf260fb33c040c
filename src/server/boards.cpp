#include "server/handlers.h"

#include <algorithm>
#include <limits>

namespace iron::server {
namespace {

/// The game submits two at a time.
constexpr std::size_t kMaxSubmissions = 16;
constexpr int kRoles = 3;

struct Standing {
    std::int64_t rank = 0;
    std::int64_t score = 0;
};

/// Of equal scores, the one that entered the board first stands higher.
std::int64_t rankOf(Database& db, int board, std::int64_t score, std::int64_t entry) {
    Rows count = db.query("SELECT (SELECT count(*) FROM scores WHERE board = ?1 AND score > ?2) + "
                          "(SELECT count(*) FROM scores WHERE board = ?1 AND score = ?2 AND entry <= ?3)",
                          board, score, entry);
    count.next();
    return count.number(0);
}

/// Zeros for a character that is not on the board.
Standing standingOf(const Call& call, int board, int recordIndex) {
    Rows row =
        call.db.query("SELECT score, entry FROM scores WHERE board = ? AND player = ? AND record_index = ?",
                      board, call.account.id(), recordIndex);
    return row.next() ? Standing{rankOf(call.db, board, row.number(0), row.number(1)), row.number(0)}
                      : Standing{};
}

/// From the columns record_index, player, name, score, data.
Json toJson(const Rows& row, std::int64_t rank) {
    return {{"Record_Index", row.number(0)}, {"Id", row.text(1)}, {"Name", row.text(2)},
            {"Score", row.number(3)},        {"Rank", rank},      {"Data", row.text(4)}};
}

Json rowsFrom(Database& db, int board, std::int64_t firstRank, int count) {
    // The inner query skips to the page within the index, without touching the rows before it.
    Rows rows =
        db.query("SELECT record_index, player, name, score, data FROM scores WHERE entry IN "
                 "(SELECT entry FROM scores WHERE board = ? ORDER BY score DESC, entry LIMIT ? OFFSET ?) "
                 "ORDER BY score DESC, entry",
                 board, count, firstRank - 1);
    Json list = Json::array();
    for (std::int64_t rank = firstRank; rows.next(); ++rank) {
        list.push_back(toJson(rows, rank));
    }
    return list;
}

/// The rows that the game keeps of one account: on the hero boards one for each of its heroes, by role;
/// on the merit board one for each of its characters.
bool fitsBoard(const Board& board, int recordIndex) {
    switch (board.kind) {
    case BoardKind::AllHeroes:
        return recordIndex < kRoles;
    case BoardKind::Merit:
        return isCharacterKey(recordIndex);
    case BoardKind::Ladder:
        // The ladder keeps places, not scores: it has paths of its own.
        return false;
    default:
        return recordIndex == static_cast<int>(board.kind) - static_cast<int>(BoardKind::FirstRole);
    }
}

/// A read may name any board of a zone on offer: one that holds no scores has none to show.
int boardOf(const Call& call) {
    return call.board(call.fields()).id;
}

Json submitScore(const Call& call, const Fields& fields) {
    fields.requireActor("Id", call.account.id());
    const Board target = call.board(fields);
    const int board = target.id;
    const int recordIndex = fields.numberFrom(0, "Record_Index");
    if (!fitsBoard(target, recordIndex)) {
        throw Refusal{Refusal::kMalformed};
    }
    const Standing last = standingOf(call, board, recordIndex);
    // The name is the account's, whatever the request says: nobody enters a board as someone else.
    call.db.run(
        "INSERT INTO scores (board, player, record_index, name, score, data) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET score = excluded.score, data = excluded.data",
        board, call.account.id(), recordIndex, call.account.name,
        fields.numberFrom(std::numeric_limits<int>::min(), "Score"),
        fields.text("Data", Fields::kRankRecord));
    const Standing now = standingOf(call, board, recordIndex);
    return {{"Idx", board},
            {"Nowrank", now.rank},
            {"Nowscore", now.score},
            {"Lastrank", last.rank},
            {"Lastscore", last.score}};
}

} // namespace

Json submitScores(const Call& call) {
    if (!call.body.is_array() || call.body.size() > kMaxSubmissions) {
        throw Refusal{Refusal::kMalformed};
    }
    Json results = Json::array();
    for (const Json& submission : call.body) {
        results.push_back(submitScore(call, Fields(submission)));
    }
    return results;
}

Json boardPage(const Call& call) {
    const Fields fields = call.fields();
    const int size = std::min(fields.numberFrom(0, "Pgs"), kMaxPageRows);
    const std::int64_t pagesBefore = fields.numberFrom(1, "Pgn") - 1;
    return rowsFrom(call.db, boardOf(call), pagesBefore * size + 1, size);
}

Json boardRowsOfPlayer(const Call& call) {
    const int board = boardOf(call);
    Rows rows = call.db.query("SELECT record_index, player, name, score, data, entry FROM scores "
                              "INDEXED BY scores_by_name WHERE board = ? AND name = ? "
                              "ORDER BY score DESC, entry LIMIT ?",
                              board, call.fields().text("Name"), kMaxPageRows);
    Json list = Json::array();
    while (rows.next()) {
        list.push_back(toJson(rows, rankOf(call.db, board, rows.number(3), rows.number(5))));
    }
    return list;
}

Json boardRowsAroundPlayer(const Call& call) {
    const Fields fields = call.fields();
    const int board = boardOf(call);
    const int count = std::min(fields.numberFrom(0, "Num"), kMaxPageRows);
    Rows own =
        call.db.query("SELECT score, entry FROM scores WHERE board = ? AND name = ? AND record_index = ?",
                      board, fields.text("Name"), fields.number("Record_Index"));
    if (!own.next()) {
        return Json::array();
    }
    const std::int64_t rank = rankOf(call.db, board, own.number(0), own.number(1));
    return rowsFrom(call.db, board, std::max<std::int64_t>(1, rank - count / 2), count);
}

} // namespace iron::server
