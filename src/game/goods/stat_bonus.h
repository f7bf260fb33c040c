#pragma once

#include <vector>

namespace iron {

/// What a bonus can feed, each named after its field in the hero profile.
enum class Stat {
    additionalAttackPower,
    additionalResistance,
    additionalResistancePercentage,
    additionalHealthPoint,
    additionalManaPoint,
    additionalHealthPointRegeneration,
    additionalManaPointRegeneration,
    additionalCrit,
    additionalMiss,
    additionalMoveSpeed,
    additionalAngerPercentage,
    addHealthSkillPoint,
    addLuckyPoint,
    addBloodThirsty,
    // Set effects: switched on by any amount but 0.
    addCrazy,
    addRevival,
    addHealthregain,
    addInvincible,
};

/// The bonus of a piece at one quality or of a set tier, or a sum of such bonuses.
class StatBonus {
public:
    struct Entry {
        Stat stat;
        double amount;
    };

    /// 0 for a stat that the bonus does not hold.
    [[nodiscard]] double operator[](Stat stat) const;
    /// In the order in which the stats were first added, which is the order the popup lists them in.
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

    void add(Stat stat, double amount);
    void add(const StatBonus& other);

private:
    std::vector<Entry> entries_;
};

} // namespace iron
