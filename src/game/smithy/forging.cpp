/*
 * Holds the prices, caps and odds of forging. `getduanzaovalue` only turns a random draw into
 * points, while `applyForging` is what changes a weapon, so the points can be drawn first and
 * added once they are paid for.
 */
#include "game/smithy/forging.h"

#include "game/goods/equipment.h"
#include "game/goods/package_data.h"

#include <algorithm>

namespace iron {

namespace {

constexpr int kTopGain = 5;

/// The chances in per cent of gaining 5, 4, 3, 2 and 1 points while the forging is below a bound.
struct Band {
    int below;
    std::array<int, kTopGain> gold;
    std::array<int, kTopGain> ordinary;
};

constexpr std::array kBands{
    Band{10, {2, 4, 6, 8, 10}, {10, 15, 20, 25, 30}}, //
    Band{30, {1, 2, 3, 4, 5}, {1, 2, 5, 10, 20}},     //
    Band{50, {0, 0, 1, 2, 3}, {1, 2, 3, 4, 5}},       //
    Band{70, {0, 0, 0, 1, 2}, {0, 0, 1, 2, 3}},       //
    Band{100, {0, 0, 0, 0, 1}, {0, 0, 0, 1, 2}},
};

// Indexed by `_frame` - 1, so frame 1 has a cap of 30; `at` throws for a frame outside 1 to 10.
constexpr std::array kCapByStage{30, 40, 50, 60, 70, 80, 100, 100, 100, 100};

} // namespace

int forgePrice(ForgeOption option) {
    constexpr std::array kPrices{1000, 2, 20};
    return kPrices.at(static_cast<std::size_t>(option));
}

int forgeCap(const Equipment& weapon) {
    return kCapByStage.at(weapon.data->_frame - 1);
}

int getduanzaovalue(int forging, ForgeOption option, double draw) {
    if (option == ForgeOption::Top) {
        return kTopGain;
    }
    // Finds the first band whose bound lies above the forging: 9 falls in the first, 10 in the
    // second, and 100 in none.
    const auto* band = std::ranges::upper_bound(kBands, forging, {}, &Band::below);
    if (band == kBands.end()) {
        return 0;
    }
    int gain = kTopGain;
    int bound = 0;
    for (const int chance : option == ForgeOption::Gold ? band->gold : band->ordinary) {
        // The chances add up from the largest gain down. With gold below 10 the bounds are 2, 6,
        // 12, 20 and 30 per cent, so a draw of 0.10 gains 3 and one of 0.30 or more gains 0.
        bound += chance;
        if (draw < bound / 100.0) {
            break;
        }
        --gain;
    }
    return gain;
}

bool applyForging(const PackageData& bags, Equipment& weapon, int gain) {
    if (weapon.advancedTo) {
        return applyForging(bags, *weapon.advancedTo, gain);
    }
    if (!bags.owns(weapon)) {
        return false;
    }
    weapon.forging = std::min(weapon.forging + gain, forgeCap(weapon));
    return true;
}

} // namespace iron
