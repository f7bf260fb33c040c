#pragma once

#include "game/net/answers.h"

namespace iron {

struct Order {
    std::string goodsId;
    int count = 1;
    int spread = 0; ///< The price of a VIP upgrade.
};

/// Buys from the game server behind the wait spinner, asking again until it has an answer. A refusal shows
/// its toast. Once it is paid, the new balance is stored and `grant` runs, exactly once and only while the
/// character who ordered is the one being played; the shop may have closed by then.
void purchase(const Order& order, std::function<void(const PurchaseAnswer&)> grant);

} // namespace iron
