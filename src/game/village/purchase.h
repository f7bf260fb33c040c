#pragma once

#include <string>

namespace iron {

struct Order {
    std::string goodsId;
    int count = 1;
    int spread = 0; ///< The price of a VIP upgrade.
};

/// Buys from the game server behind the wait spinner, asking again until it has an answer. A refusal shows
/// its toast. Once it is paid, the new balance is stored and the goods are delivered, exactly once and only
/// while the character who ordered is the one being played; the shop may have closed by then.
void purchase(const Order& order);

/// Asks again about the orders that the running character left unanswered, in this run or an earlier one.
void resumePurchases();

} // namespace iron
