#pragma once

#include <functional>
#include <optional>

// Star-up (升星): one more star on a worn weapon or piece of armour, by chance, for star stones.

namespace iron {

class Equipment;
class HeroData;

/// What the player adds to an attempt. The charms are spent whatever comes of it.
struct StarCharms {
    int luck = 0;
    bool guard = false; ///< A failure takes no stars.
};

/// The chance of an attempt, in whole per cent.
struct StarChance {
    int base = 0;
    int vip = 0;
    int luck = 0;

    [[nodiscard]] int total() const { return base + vip + luck; }
};

struct StarOutcome {
    bool success = false;
    int starsLost = 0;
};

StarChance starChance(int stars, int vipCode, int luckCharms);
int getNeedStarStoneNum(int stars);
[[nodiscard]] bool canStarUp(const HeroData& profile, const Equipment& piece);

/// One attempt; `draw` gives uniform numbers in [0, 1). Nothing, with nothing spent, if the stones or the
/// charms are not there or the piece has all its stars.
std::optional<StarOutcome> starUp(HeroData& profile, Equipment& piece, StarCharms charms,
                                  const std::function<double()>& draw);

} // namespace iron
