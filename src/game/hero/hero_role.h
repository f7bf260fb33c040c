#pragma once

#include "game/skills/skill_slot.h"

#include <optional>
#include <string_view>

namespace iron {

/// Values of `Consts::role`.
inline constexpr int kRoleLiu = 0;
inline constexpr int kRoleGuan = 1;
inline constexpr int kRoleZhang = 2;
inline constexpr int kRoleCount = 3;

/// What tells the three heroes apart on paper. The player's hero and an arena opponent share it.
struct HeroRole {
    int index;
    std::string_view name; ///< Names the skeleton and the suit pictures, and the hero in a rank record.
    std::string_view word; ///< Opens the names of his portraits and skill faces.
    int initHP;
    int growHP;
    int initMP;
    int growMP;
    int initAttack;
    int growAttack;
    int initDefense;
    double growDefense;
    SkillSlot buffSlot;
};

/// A number that is no role gives Liu Bei.
const HeroRole& heroRole(int role);
/// The role of "刘备", "关羽" or "张飞".
std::optional<int> roleByName(std::string_view name);

} // namespace iron
