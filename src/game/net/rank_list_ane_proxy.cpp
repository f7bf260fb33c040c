/*
 * Sends scores to the rank boards and reads rows back from them. Each method packs its arguments
 * into JSON, some with the account from `Consts`, and gives it to the constant that pairs a path
 * with a row reader. A readable list is emitted on the signal named in the call and then passed to
 * the reply; anything else skips the signal. `zoneBoardId` is separate: the methods send board ids
 * as they get them, so a caller that wants a zone's board converts the id first.
 */
#include "game/net/rank_list_ane_proxy.h"

#include "game/core/consts.h"
#include "game/net/base_business.h"

#include <charconv>

namespace iron {
namespace {

using wire::Json, wire::looseInt, wire::looseText;

RankEntry readEntry(const Json& json) {
    return {.index = looseInt(json, "Record_Index"),
            .uId = looseText(json, "Id"),
            .userName = looseText(json, "Name"),
            .score = looseInt(json, "Score"),
            .rank = looseInt(json, "Rank"),
            .extra = looseText(json, "Data")};
}

// `code` is not read from the answer and keeps its default, so every row that comes back counts as
// accepted.
RankSubmitResult readResult(const Json& json) {
    return {.rId = looseInt(json, "Idx"),
            .curRank = looseInt(json, "Nowrank"),
            .curScore = looseInt(json, "Nowscore"),
            .lastRank = looseInt(json, "Lastrank"),
            .lastScore = looseInt(json, "Lastscore")};
}

// `rowsOf` takes only a JSON list: `[]` is a valid answer without rows, while an object is no
// answer at all.
constexpr BaseBusiness<RankSubmitResults> CommitPlayerInfo{"rank/commitplayerinfo", rowsOf<readResult>};
constexpr BaseBusiness<RankEntries> QueryPlayersInfoByPage{"rank/queryplayersinfobypage", rowsOf<readEntry>};
constexpr BaseBusiness<RankEntries> QueryPlayerInfo{"rank/queryplayerinfo", rowsOf<readEntry>};
constexpr BaseBusiness<RankEntries> QueryPlayersInfoByRange{"rank/queryplayersinfobyrange",
                                                            rowsOf<readEntry>};

} // namespace

void RankListAneProxy::submitScoreToRankLists(int recordIndex, const std::vector<RankSubmitItem>& items,
                                              Reply<RankSubmitResults> reply) {
    // Made an array at once, so that an empty `items` is sent as `[]` and not as null. The account
    // and record index are repeated in each row.
    Json body = Json::array();
    for (const RankSubmitItem& item : items) {
        body.push_back({{"Idx", item.rId},
                        {"Name", Consts::uname},
                        {"Id", Consts::uid},
                        {"Score", item.score},
                        {"Data", item.extra},
                        {"Record_Index", recordIndex}});
    }
    CommitPlayerInfo.Communicate(body, UNLOAD_SUCCESS, std::move(reply));
}

void RankListAneProxy::getRankListsData(int board, int pageSize, int page, Reply<RankEntries> reply) {
    QueryPlayersInfoByPage.Communicate({{"Idx", board}, {"Pgn", page}, {"Pgs", pageSize}}, SUCCESS,
                                       std::move(reply));
}

void RankListAneProxy::getOneRankInfo(int board, const std::string& userName, Reply<RankEntries> reply) {
    QueryPlayerInfo.Communicate({{"Idx", board}, {"Name", userName}}, LOAD_COMPLETE, std::move(reply));
}

// Only the record index is passed in; the user name is that of the account logged in at the time
// of the call.
void RankListAneProxy::getRankListByOwn(int board, int recordIndex, int count, Reply<RankEntries> reply) {
    QueryPlayersInfoByRange.Communicate(
        {{"Idx", board}, {"Name", Consts::uname}, {"Record_Index", recordIndex}, {"Num", count}},
        SUCCESS_FOR_BYOWN, std::move(reply));
}

int zoneBoardId(int board) {
    const std::string digits = Consts::serverId + std::to_string(board);
    // The fallback: `from_chars` leaves `id` alone when the text does not start with a number or
    // the number does not fit an int. Zone "3" and board 201 give 3201; if the digits overflow,
    // the result is plain 201.
    int id = board;
    std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return id;
}

} // namespace iron
