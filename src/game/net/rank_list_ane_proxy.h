#pragma once

#include "game/net/answers.h"
#include "platform/signal.h"
#include "platform/singleton.h"

namespace iron {

/// The rank boards, for the account that is logged in at each call. Answers and failures arrive as with
/// `UserDataService`; a board without rows answers with an empty list.
class RankListAneProxy : public Singleton<RankListAneProxy> {
public:
    Signal<const RankSubmitResults&> UNLOAD_SUCCESS;
    Signal<const RankEntries&> SUCCESS;
    Signal<const RankEntries&> LOAD_COMPLETE;
    Signal<const RankEntries&> SUCCESS_FOR_BYOWN;

    void submitScoreToRankLists(int recordIndex, const std::vector<RankSubmitItem>& items,
                                Reply<RankSubmitResults> reply = {});
    /// Pages count from 1.
    void getRankListsData(int board, int pageSize, int page, Reply<RankEntries> reply = {});
    /// Every character of that user on the board.
    void getOneRankInfo(int board, const std::string& userName, Reply<RankEntries> reply = {});
    /// The rows around one of the player's own characters.
    void getRankListByOwn(int board, int recordIndex, int count, Reply<RankEntries> reply = {});
};

/// A board's id in the chosen zone: the zone id's digits, then the board's own three (201 to 206).
int zoneBoardId(int board);

} // namespace iron
