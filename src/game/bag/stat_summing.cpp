/*
 * Turns what a profile wears into the bonus fields, set effects and star buffs of its HeroData.
 * changePoin sums the pieces and the earned set tiers into the bag's remPointArray, copies the
 * sums to the fields through two tables of member pointers, and then refreshes the gem values.
 * DoisBuff works separately, from the stars alone. Both overwrite the old values, so repeated
 * calls don't pile bonuses up.
 */
#include "game/bag/stat_summing.h"

#include "game/goods/equipment.h"
#include "game/goods/package_data.h"
#include "game/hero/hero_data.h"

namespace iron {

namespace {

// A stat missing from both tables is still summed in remPointArray but reaches no field of the
// profile.
constexpr std::array<std::pair<Stat, double HeroData::*>, 14> kBonusFields{{
    {Stat::additionalAttackPower, &HeroData::additionalAttackPower},
    {Stat::additionalResistance, &HeroData::additionalResistance},
    {Stat::additionalResistancePercentage, &HeroData::additionalResistancePercentage},
    {Stat::additionalHealthPoint, &HeroData::additionalHealthPoint},
    {Stat::additionalManaPoint, &HeroData::additionalManaPoint},
    {Stat::additionalHealthPointRegeneration, &HeroData::additionalHealthPointRegeneration},
    {Stat::additionalManaPointRegeneration, &HeroData::additionalManaPointRegeneration},
    {Stat::additionalCrit, &HeroData::additionalCrit},
    {Stat::additionalMiss, &HeroData::additionalMiss},
    {Stat::additionalMoveSpeed, &HeroData::additionalMoveSpeed},
    {Stat::additionalAngerPercentage, &HeroData::additionalAngerPercentage},
    {Stat::addHealthSkillPoint, &HeroData::addHealthSkillPoint},
    {Stat::addLuckyPoint, &HeroData::addLuckyPoint},
    {Stat::addBloodThirsty, &HeroData::addBloodThirsty},
}};

constexpr std::array<std::pair<Stat, bool HeroData::*>, 4> kSetEffects{{
    {Stat::addCrazy, &HeroData::addCrazy},
    {Stat::addRevival, &HeroData::addRevival},
    {Stat::addHealthregain, &HeroData::addHealthregain},
    {Stat::addInvincible, &HeroData::addInvincible},
}};

// The base value counts as attack for a weapon and as resistance for armour. Any other piece gives
// only its bonus.
void addPiece(StatBonus& sums, const Equipment& piece) {
    if (piece.data->isWeapon()) {
        sums.add(Stat::additionalAttackPower, piece.property());
    } else if (piece.data->isArmour()) {
        sums.add(Stat::additionalResistance, piece.property());
    }
    sums.add(piece.bonus());
}

void addEarnedTiers(StatBonus& sums, const Suit& suit, int wornPieces) {
    // Tiers add up: reaching a higher one keeps those below it. The cast to int lets a suit
    // without tiers start at -1 and skip the loop; an unsigned size would wrap round.
    for (int tier = static_cast<int>(suit._suitProperty.size()) - 1; tier >= 0; --tier) {
        if (wornPieces >= Suit::piecesForTier(tier)) {
            sums.add(suit._suitProperty[tier]);
        }
    }
}

StatBonus sumWorn(const PackageData& bags) {
    StatBonus sums;
    for (const auto& piece : bags.usedArray) {
        if (piece) {
            addPiece(sums, *piece);
        }
    }
    for (const Suit& suit : Equipments::getInstance().suits()) {
        addEarnedTiers(sums, suit, bags.wornCount(suit));
    }
    return sums;
}

} // namespace

void changePoin(HeroData& profile) {
    PackageData& bags = *profile.bagsData;
    bags.remPointArray = sumWorn(bags);
    // Nothing else writes these fields, so the new sums simply replace the old.
    for (const auto& [stat, field] : kBonusFields) {
        profile.*field = bags.remPointArray[stat];
    }
    for (const auto& [stat, flag] : kSetEffects) {
        // An effect is on or off, so two sources of it are worth no more than one.
        profile.*flag = bags.remPointArray[stat] != 0;
    }
    profile.Getstoneproperty();
    // What a piece gave goes with it.
    if (profile.currentHP() > profile.totalHP()) {
        profile.setCurrentHP(profile.totalHP());
    }
    profile.setCurrentMP(profile.currentMP());
}

StarSetCounts DoisBuff(HeroData& profile) {
    StarSetCounts counts;
    for (const auto& piece : profile.bagsData->usedArray) {
        if (piece && (piece->data->isWeapon() || piece->data->isArmour())) {
            // The counts overlap. Pieces with 5, 7, 7, 9 and 9 stars give 5, 4 and 2, which earns
            // only the health buff.
            counts.five += piece->starLevel >= 5 ? 1 : 0;
            counts.seven += piece->starLevel >= 7 ? 1 : 0;
            counts.night += piece->starLevel >= 9 ? 1 : 0;
        }
    }
    profile.addbuffhp = counts.five == StarSetCounts::kFullSet ? 0.1 : 0;
    profile.addbuffattack = counts.seven == StarSetCounts::kFullSet ? 0.1 : 0;
    profile.addbuffbaoji = counts.night == StarSetCounts::kFullSet ? 0.25 : 0;
    return counts;
}

} // namespace iron
