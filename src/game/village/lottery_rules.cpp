#include "game/village/lottery_rules.h"

#include "platform/numbers.h"
#include "wire/tables.h"

#include <pugixml.hpp>

namespace iron {
namespace {

constexpr int kSlowdownFrames = 5;
/// The highlight may stop once it skips more frames than this.
constexpr int kSlowEnough = 10;

LotteryPrizes Lotteryxml() {
    const pugi::xml_document document = wire::parsedTable("lottery");
    LotteryPrizes pool;
    for (const pugi::xml_node row : document.document_element()) {
        pool.push_back(
            {row.attribute("id").as_int(), row.attribute("num").as_int(), row.attribute("pro").as_double()});
    }
    return pool;
}

double totalWeight(const LotteryPrizes& prizes) {
    double total = 0;
    for (const auto& prize : prizes) {
        total += prize.weight;
    }
    return total;
}

} // namespace

int getneedgold(int n) {
    return toInt(100.0 * n * n);
}

int getneedprestige(int level) {
    return level / 3 + 8;
}

/// A row's share begins just above its start and reaches to the next row still in the pool, so a row that has
/// been drawn leaves its share to the one before it.
LotteryPrizes Gettengoods(const std::function<double()>& random) {
    std::map<double, Consts::LotteryPrize> byStart;
    double total = 0;
    for (const auto& row : Lotteryxml()) {
        byStart.emplace(total, row);
        total += row.weight;
    }
    LotteryPrizes prizes;
    while (prizes.size() < kWheelSlots) {
        const auto above = byStart.lower_bound(std::floor(random() * total));
        if (above != byStart.begin()) {
            prizes.push_back(byStart.extract(std::prev(above)).mapped());
        }
    }
    return prizes;
}

int winningSlot(const LotteryPrizes& prizes, double chance) {
    const double totalpro = totalWeight(prizes);
    double sum = 0;
    for (int slot = 0; slot < std::ssize(prizes); ++slot) {
        sum += prizes[slot].weight / totalpro;
        if (chance < sum) {
            return slot;
        }
    }
    return static_cast<int>(std::ranges::max_element(prizes, {}, &Consts::LotteryPrize::weight) -
                            prizes.begin());
}

bool WheelSpin::advance() {
    if (++time_ > biansu_) {
        time_ = 0;
        addspeed_ += kSlowdownFrames;
        biansu_ -= kSlowdownFrames;
    }
    if (addspeed_ > kSlowEnough && remnum_ == goodsid_) {
        return true;
    }
    if (++countnum_ > addspeed_) {
        countnum_ = 0;
        remnum_ = (remnum_ + 1) % kWheelSlots;
    }
    return false;
}

} // namespace iron
