/*
 * Holds the fixed starting and growth stats of the three heroes and finds them by number or by
 * exact name.
 */
#include "game/hero/hero_role.h"

#include <array>

namespace iron {
namespace {

// heroRole indexes this by role number, so the rows must stay in the order of the kRole constants.
constexpr std::array<HeroRole, kRoleCount> kRoles{{
    {kRoleLiu, "刘备", "liu", 110, 50, 90, 30, 10, 4, 2, 1.9, SkillSlot::I},
    {kRoleGuan, "关羽", "guan", 150, 80, 50, 25, 14, 6, 2, 1.3, SkillSlot::O},
    {kRoleZhang, "张飞", "zhang", 200, 110, 45, 15, 12, 5, 2, 1.6, SkillSlot::O},
}};

} // namespace

const HeroRole& heroRole(int role) {
    return kRoles[role >= 0 && role < kRoleCount ? role : kRoleLiu];
}

std::optional<int> roleByName(std::string_view name) {
    for (const HeroRole& role : kRoles)
        if (role.name == name)
            return role.index;
    return std::nullopt;
}

} // namespace iron
