#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace iron {

/// Tells the one who sent a request how it ended: exactly once, between frames, and with nothing when no
/// readable answer came. Wrap it in `Owner::guard` if its object may be gone by then.
template <class Answer>
using Reply = std::function<void(const std::optional<Answer>&)>;

struct VersionAnswer {
    int Result = 0; ///< 1: a newer version must be installed.
    std::string Url;
    int Serverlist = 0; ///< The number of zones.
};

struct UserDataAnswer {
    int Result = 0; ///< 1: the server knows the account in this zone.
    int Status = 0; ///< 1: its save was wiped; 2 or more: it is barred.
    std::string Message;
    std::optional<std::string> Data; ///< The save text; empty when there is no save yet.
};

struct CommitAnswer {
    int Result = 0; ///< 1: stored.
};

struct TicketAnswer {
    int Result = 0; ///< 1: added or taken.
    int Ticket = 0; ///< The balance.
};

struct PurchaseAnswer {
    int Result = 0; ///< 1: bought and paid.
    std::string Sendmark;
    int Id = 0; ///< The reward id to grant.
    int Num = 0;
    int Ticket = 0; ///< The balance after paying.
};

/// One row of the PK ladder.
struct PvpEntry {
    int RecordIndex = 0;
    int Rank = 0;
    std::string Id;
    std::string Name;
    std::string Data; ///< The character's rank record, unchecked.
};
using PvpEntries = std::vector<PvpEntry>;

/// The answer to an event request, with what was asked.
struct EventsServiceEvent {
    int Id = 0;
    int Action = 0;
    int Type = 0;
    int ErrCode = 0;     ///< 0: success.
    std::string Data;    ///< On success: JSON text, unchecked.
    std::string Message; ///< On an error: for the player.
};

struct RankSubmitItem {
    int rId = 0; ///< The board.
    int score = 0;
    std::string extra; ///< The character's rank record.
};

/// One row of a rank board.
struct RankEntry {
    int index = 0; ///< The character's record index.
    std::string uId;
    std::string userName;
    int score = 0;
    int rank = 0;
    std::string extra; ///< The character's rank record, unchecked.
};
using RankEntries = std::vector<RankEntry>;

struct RankSubmitResult {
    static constexpr int kAccepted = 10000;

    int rId = 0;
    int code = kAccepted;
    int curRank = 0;
    int curScore = 0;
    int lastRank = 0;
    int lastScore = 0;
};
using RankSubmitResults = std::vector<RankSubmitResult>;

} // namespace iron
