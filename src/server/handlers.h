#pragma once

#include "server/call.h"

/// What the server does for each path that needs a login. api.cpp says which path is which.
namespace iron::server {

// saves.cpp
Json querySave(const Call& call);
Json commitSave(const Call& call);

// wallet.cpp
Json queryTickets(const Call& call);
Json addTickets(const Call& call);
Json takeTickets(const Call& call);
Json buyGoods(const Call& call);

// gifts.cpp
Json redeemGift(const Call& call);

// boards.cpp
Json submitScores(const Call& call);
Json boardPage(const Call& call);
Json boardRowsOfPlayer(const Call& call);
Json boardRowsAroundPlayer(const Call& call);

// ladder.cpp
Json joinLadder(const Call& call);
Json queryLadder(const Call& call);
Json reportLadderWin(const Call& call);
Json ladderPage(const Call& call);

/// Longer pages of a board or ladder are cut to this.
inline constexpr int kMaxPageRows = 200;

/// The receipts of an account's newest marked changes, of tickets or goods, that are kept. A receipt only
/// has to outlive the game's asking again about a change whose answer was lost: a ticket change asks again
/// within seconds, an order when the character who placed it next enters the village. Each change takes a
/// tap and a wait, so no player makes this many in between.
inline constexpr int kKeptReceipts = 10000;

} // namespace iron::server
