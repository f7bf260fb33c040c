/*
 * Holds the rules of a star-up attempt: its odds, its price and its result. starUp() checks
 * everything first, then spends the materials, then draws, so a refusal leaves the bag and the
 * piece untouched.
 */
#include "game/smithy/star_up.h"

#include "game/goods/equipment.h"
#include "game/goods/meteria.h"
#include "game/goods/package_data.h"
#include "game/hero/hero_data.h"

#include <algorithm>

namespace iron {

namespace {

// This table and the next are indexed by the stars a piece has now: at 3 stars the base chance is
// 15 per cent and the price is 8 stones.
constexpr std::array<int, kMaxStarLevel + 1> kPercentByStars{80, 60, 30, 15, 8, 4, 3, 2, 1, 0};
constexpr std::array<int, kMaxStarLevel + 1> kStonesByStars{1, 2, 4, 8, 14, 22, 32, 44, 60, 0};
constexpr std::array kPercentByVipTier{0, 5, 6, 8, 10, 12};
constexpr int kPercentPerLuckCharm = 5;
/// No failure takes a piece below this.
constexpr int kSafeStars = 3;

// Draws one, two or three stars with chances of 30, 40 and 30 per cent, but stops at the safe
// level: from 5 stars a draw of 0.8 gives 3, of which only 2 are taken.
int starsLost(int stars, double draw) {
    const int drawn = draw < 0.3 ? 1 : draw < 0.7 ? 2 : 3;
    return std::min(drawn, stars - kSafeStars);
}

} // namespace

StarChance starChance(int stars, int vipCode, int luckCharms) {
    return {kPercentByStars.at(stars), kPercentByVipTier.at(vipTier(vipCode)),
            luckCharms * kPercentPerLuckCharm};
}

int getNeedStarStoneNum(int stars) {
    return kStonesByStars.at(stars);
}

bool canStarUp(const HeroData& profile, const Equipment& piece) {
    return piece.starLevel < kMaxStarLevel && profile.bagsData->isWorn(piece) &&
           profile.bagsData->countOf(material::StarStone) >= getNeedStarStoneNum(piece.starLevel);
}

std::optional<StarOutcome> starUp(HeroData& profile, Equipment& piece, StarCharms charms,
                                  const std::function<double()>& draw) {
    PackageData& bags = *profile.bagsData;
    const int guards = charms.guard ? 1 : 0;
    if (!canStarUp(profile, piece) || bags.countOf(material::Luckycharm) < charms.luck ||
        bags.countOf(material::PaulCharm) < guards) {
        return std::nullopt;
    }
    // Unlike the charms, the star stones keep their place in the bag when they run out.
    bags.findStack(material::StarStone)->number -= getNeedStarStoneNum(piece.starLevel);
    bags.spend(material::Luckycharm, charms.luck);
    bags.spend(material::PaulCharm, guards);

    // The odds are read before the level changes. At 3 stars, VIP tier 1 and two luck charms the
    // total is 15 + 5 + 10 = 30, so a draw below 0.3 succeeds; a total of 100 or more cannot fail.
    StarOutcome outcome{.success =
                            draw() < starChance(piece.starLevel, profile.vip, charms.luck).total() / 100.0};
    if (outcome.success) {
        ++piece.starLevel;
    } else if (piece.starLevel > kSafeStars && !charms.guard) {
        outcome.starsLost = starsLost(piece.starLevel, draw());
        piece.starLevel -= outcome.starsLost;
    }
    return outcome;
}

} // namespace iron
