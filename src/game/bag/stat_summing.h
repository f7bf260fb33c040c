#pragma once

namespace iron {

class HeroData;

/// Rewrites a profile's equipment bonuses, set effects and gem values from what it wears. It serves the
/// player and the arena's opponent alike.
void changePoin(HeroData& profile);

/// How many of the worn weapon and armour pieces have at least five, seven and nine stars.
struct StarSetCounts {
    static constexpr int kFullSet = 5;

    int five = 0;
    int seven = 0;
    int night = 0;
};

/// Rewrites a profile's three star-set buffs from what it wears.
StarSetCounts DoisBuff(HeroData& profile);

} // namespace iron
