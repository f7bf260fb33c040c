#include "game/village/shop_rules.h"

#include "game/goods/getspecial.h"
#include "platform/numbers.h"

#include <algorithm>

namespace iron {
namespace {

constexpr double kMsPerDay = 86'400'000;

/// Landing on the row already drawn takes the one after it. The chances add up to 1 before the last three
/// rows, so that is the only way to the first of them.
std::string drawSpecial(double chance, const std::string& taken) {
    double sum = 0;
    for (const wire::ShopRow& row : wire::specialRows()) {
        sum += row.gailv;
        if (chance < sum && row.key != taken) {
            return row.key;
        }
    }
    return wire::specialRows().back().key;
}

} // namespace

int getVipUpmoney(const wire::ShopRow& target, int vip, double boughtMs, double todayMs) {
    const auto running = std::ranges::find(wire::vipRows(), vip, Isvip);
    if (running == wire::vipRows().end()) {
        return 0;
    }
    const int daysLeft = toInt((boughtMs + running->days * kMsPerDay - todayMs) / kMsPerDay);
    return target.price - running->dailyCredit * std::clamp(daysLeft, 0, running->days);
}

int Isvip(const wire::ShopRow& row) {
    const bool card = row.id >= reward::kFirstVipCard && row.id <= reward::kLastVipCard;
    return card ? kVipCodeBase + 1 + row.id - reward::kFirstVipCard : 0;
}

std::vector<std::string> drawSpecials(double first, double second) {
    const std::string key = drawSpecial(first, "");
    return {key, drawSpecial(second, key)};
}

const wire::ShopRow* findSpecial(const std::string& key) {
    const auto row = std::ranges::find(wire::specialRows(), key, &wire::ShopRow::key);
    return row == wire::specialRows().end() ? nullptr : &*row;
}

} // namespace iron
