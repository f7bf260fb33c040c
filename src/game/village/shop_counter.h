#pragma once

#include "platform/signal.h"
#include "wire/shop_tables.h"

#include <array>

namespace iron {

struct Order;
struct PurchaseAnswer;

/// What the shop's buy buttons do, from the checks and the question to the grant. None of it needs the panel,
/// which a late answer may outlive.
class ShopCounter {
public:
    /// One of the day's specials has been bought.
    static inline Signal<> specialSold;

    static void BuyVip(const wire::ShopRow& row);
    static void BuyDaoju(const wire::ShopRow& row);
    static void Tejiabuy(int slot);
    /// Grants and saves what has been paid for.
    static void deliver(const Order& order, const PurchaseAnswer& answer);

    /// Draws them first if the day is new, or the profile does not name two.
    static std::array<const wire::ShopRow*, 2> todaysSpecials();
};

} // namespace iron
