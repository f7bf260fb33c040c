#pragma once

#include "game/goods/equipments.h"
#include "game/skills/skill_slot.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace iron {

class Equipment;

/// What may be believed of another player's rank record. The text comes from outside, so every value here
/// has been brought inside its table.
struct RankRecord {
    static constexpr int kMaxLevel = 999;
    static constexpr double kMaxTraining = 1'000'000;

    std::optional<int> role; ///< None when the record names no hero.
    std::string heroName;    ///< Empty without a role.
    int level = 1;
    int vip = 0; ///< 0, 11 to 15 or 21 to 25.
    /// New items, each in the slot of its own category; null for an empty slot.
    std::array<std::shared_ptr<Equipment>, kWornSlotCount> worn;
    std::array<int, kSkillSlots.size()> skillLevels{}; ///< By `indexOf(SkillSlot)`.
    double cultureAttack = 0;
    double cultureDefense = 0;
    double cultureHp = 0;
    double cultureMp = 0;

    /// The frame of the VIP icon.
    [[nodiscard]] int vipTier() const { return vip % 10; }
};

/// Reads any text: missing numbers are 0, and unknown items and gems are left out.
RankRecord parseRankRecord(std::string_view text);

} // namespace iron
