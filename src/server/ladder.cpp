#include "server/handlers.h"
#include "wire/tables.h"

#include <pugixml.hpp>

#include <algorithm>
#include <optional>

namespace iron::server {
namespace {

constexpr int kOffers = 4;

/// One character on a ladder. Ranks run from 1 without a gap.
struct Duellist {
    std::string player;
    std::int64_t recordIndex = 0;
};

class Ladder {
public:
    Ladder(Database& db, int board) : db_(db), board_(board) {}

    std::optional<std::int64_t> rankOf(const Duellist& who) {
        Rows row = db_.query("SELECT rank FROM ladder WHERE board = ? AND player = ? AND record_index = ?",
                             board_, who.player, who.recordIndex);
        return row.next() ? std::optional(row.number(0)) : std::nullopt;
    }

    /// A newcomer enters last; anyone else keeps the place and gets the new record.
    void enter(const Duellist& who, std::string_view name, std::string_view record) {
        db_.run("INSERT INTO ladder (board, player, record_index, name, rank, data) VALUES "
                "(?1, ?2, ?3, ?4, (SELECT ifnull(max(rank), 0) + 1 FROM ladder WHERE board = ?1), ?5) "
                "ON CONFLICT DO UPDATE SET data = excluded.data",
                board_, who.player, who.recordIndex, name, record);
    }

    /// So that a player alone on a server has duels too.
    void seatHouseOpponentsIfEmpty() {
        if (!rows(1, 1).empty()) {
            return;
        }
        const pugi::xml_document document = wire::parsedTable("house_opponents");
        for (auto row = document.document_element().last_child(); row; row = row.previous_sibling()) {
            // The name serves as the id, which shows in the arena; the ids of accounts are numbers.
            const std::string name = row.attribute("name").value();
            enter({name, 1}, name, row.attribute("record").value());
        }
    }

    void swap(std::int64_t rank, std::int64_t otherRank) {
        db_.run("UPDATE ladder SET rank = ?2 + ?3 - rank WHERE board = ?1 AND rank IN (?2, ?3)", board_, rank,
                otherRank);
    }

    Json rows(std::int64_t firstRank, std::int64_t lastRank) {
        Rows row = db_.query("SELECT record_index, rank, player, name, data FROM ladder "
                             "WHERE board = ? AND rank BETWEEN ? AND ? ORDER BY rank",
                             board_, firstRank, lastRank);
        Json list = Json::array();
        while (row.next()) {
            list.push_back({{"RecordIndex", row.number(0)},
                            {"Rank", row.number(1)},
                            {"Id", row.text(2)},
                            {"Name", row.text(3)},
                            {"Data", row.text(4)}});
        }
        return list;
    }

    /// Whom the character may challenge, then its own row; nothing when it is not on the ladder.
    Json offersTo(const Duellist& who) {
        const auto rank = rankOf(who);
        if (!rank) {
            return Json::array();
        }
        Json list = *rank == 1 ? rows(2, 1 + kOffers) : rows(*rank - kOffers, *rank - 1);
        list.push_back(rows(*rank, *rank).front());
        return list;
    }

private:
    Database& db_;
    int board_;
};

Ladder ladderOf(const Call& call) {
    return {call.db, call.fields().numberFrom(0, "Idx")};
}

Duellist callerOf(const Call& call) {
    return {call.account.id(), call.ownFields().numberFrom(0, "RecordIndex")};
}

} // namespace

Json joinLadder(const Call& call) {
    const Duellist caller = callerOf(call);
    Ladder ladder = ladderOf(call);
    ladder.seatHouseOpponentsIfEmpty();
    ladder.enter(caller, call.account.name, call.fields().text("Data", Fields::kRankRecord));
    return ladder.offersTo(caller);
}

Json queryLadder(const Call& call) {
    const Duellist caller = callerOf(call);
    return ladderOf(call).offersTo(caller);
}

Json reportLadderWin(const Call& call) {
    const Duellist winner = callerOf(call);
    const Fields fields = call.fields();
    Ladder ladder = ladderOf(call);
    const auto winnerRank = ladder.rankOf(winner);
    if (!winnerRank) {
        return Json::array();
    }
    ladder.enter(winner, call.account.name, fields.text("Data", Fields::kRankRecord));
    const auto loserRank = ladder.rankOf({fields.text("Defeat"), fields.number("DefeatRecordIndex")});
    if (loserRank && *loserRank < *winnerRank) {
        ladder.swap(*winnerRank, *loserRank);
    }
    return ladder.offersTo(winner);
}

Json ladderPage(const Call& call) {
    const std::int64_t first = call.fields().numberFrom(1, "Start");
    Ladder ladder = ladderOf(call);
    ladder.seatHouseOpponentsIfEmpty();
    return ladder.rows(first, first + std::min(call.fields().numberFrom(0, "Count"), kMaxPageRows) - 1);
}

} // namespace iron::server
