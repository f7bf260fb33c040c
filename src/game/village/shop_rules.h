#pragma once

#include "wire/shop_tables.h"

#include <string>
#include <vector>

namespace iron {

/// The VIP codes that the shop sells are this plus the level, 1 to 5.
inline constexpr int kVipCodeBase = 20;

/// The price of `target` for a hero whose level `vip` was bought at `boughtMs`: the list price less a credit
/// for the days left. 0 without a level to upgrade, which makes it a new buy.
int getVipUpmoney(const wire::ShopRow& target, int vip, double boughtMs, double todayMs);

/// The VIP code that a row grants, or 0.
int Isvip(const wire::ShopRow& row);

/// The keys of a day's two specials, from two random numbers in [0, 1).
std::vector<std::string> drawSpecials(double first, double second);
/// Null for a key that names no special.
const wire::ShopRow* findSpecial(const std::string& key);

} // namespace iron
