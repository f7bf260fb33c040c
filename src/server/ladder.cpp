#include "server/handlers.h"
#include "wire/tables.h"

#include <pugixml.hpp>

#include <algorithm>
#include <optional>
#include <vector>

namespace iron::server {
namespace {

constexpr int kOffers = 4;
/// The house's duellists are no account's characters, so they take a key that no character has.
constexpr std::int64_t kHouseRecordIndex = 1;

/// One character on a ladder. Ranks run from 1 without a gap.
struct Duellist {
    std::string player;
    std::int64_t recordIndex = 0;
};

struct HouseSeat {
    std::string name;
    std::string record;
};

/// The house's duellists in the order of the places that they take on a new ladder, from rank 1.
const std::vector<HouseSeat>& houseSeats() {
    static const std::vector<HouseSeat> seats = [] {
        std::vector<HouseSeat> list;
        const pugi::xml_document document = wire::parsedTable("house_opponents");
        for (auto row = document.document_element().last_child(); row; row = row.previous_sibling()) {
            list.push_back({row.attribute("name").value(), row.attribute("record").value()});
        }
        return list;
    }();
    return seats;
}

Json rowOf(std::int64_t recordIndex, std::int64_t rank, const std::string& player, const std::string& name,
           const std::string& record) {
    return {{"RecordIndex", recordIndex}, {"Rank", rank}, {"Id", player}, {"Name", name}, {"Data", record}};
}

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

    bool isEmpty() { return rows(1, 1).empty(); }

    /// So that a player alone on a server has duels too.
    void seatHouseOpponentsIfEmpty() {
        if (!isEmpty()) {
            return;
        }
        for (const HouseSeat& seat : houseSeats()) {
            // The name serves as the id, which shows in the arena; the ids of accounts are numbers.
            enter({seat.name, kHouseRecordIndex}, seat.name, seat.record);
        }
    }

    /// A ladder that nobody has joined shows the house's duellists in the places that joining seats them
    /// in, without storing them: a read stores nothing.
    Json page(std::int64_t firstRank, std::int64_t lastRank) {
        if (!isEmpty()) {
            return rows(firstRank, lastRank);
        }
        Json list = Json::array();
        const auto& seats = houseSeats();
        for (std::int64_t rank = firstRank; rank <= std::min<std::int64_t>(lastRank, seats.size()); ++rank) {
            const HouseSeat& seat = seats[rank - 1];
            list.push_back(rowOf(kHouseRecordIndex, rank, seat.name, seat.name, seat.record));
        }
        return list;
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
            list.push_back(rowOf(row.number(0), row.number(1), row.text(2), row.text(3), row.text(4)));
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

/// The ladder of a zone on offer; the other boards keep scores, not places.
Ladder ladderOf(const Call& call) {
    const Board board = call.board(call.fields());
    if (board.kind != BoardKind::Ladder) {
        throw Refusal{Refusal::kMalformed};
    }
    return {call.db, board.id};
}

/// One of the caller's characters, each of which has a place of its own.
Duellist callerOf(const Call& call) {
    const int recordIndex = call.ownFields().numberFrom(0, "RecordIndex");
    if (!isCharacterKey(recordIndex)) {
        throw Refusal{Refusal::kMalformed};
    }
    return {call.account.id(), recordIndex};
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
    return ladderOf(call).page(first,
                               first + std::min(call.fields().numberFrom(0, "Count"), kMaxPageRows) - 1);
}

} // namespace iron::server
