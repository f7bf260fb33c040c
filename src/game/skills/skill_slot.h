#pragma once

#include <array>
#include <cstddef>

namespace iron {

/// A hero's ten skills, in the order of the rank record.
enum class SkillSlot {
    U, ///< The four active skills are named for their keys.
    I,
    O,
    L,
    Anger,
    ClassPassive,
    PassiveHP,
    PassiveMP,
    PassiveDefence,
    PassiveRevert,
};

inline constexpr std::array kActiveSlots{SkillSlot::U, SkillSlot::I, SkillSlot::O, SkillSlot::L};
inline constexpr std::array kSkillSlots{SkillSlot::U,
                                        SkillSlot::I,
                                        SkillSlot::O,
                                        SkillSlot::L,
                                        SkillSlot::Anger,
                                        SkillSlot::ClassPassive,
                                        SkillSlot::PassiveHP,
                                        SkillSlot::PassiveMP,
                                        SkillSlot::PassiveDefence,
                                        SkillSlot::PassiveRevert};
inline constexpr int kMaxSkillLevel = 4;

constexpr std::size_t indexOf(SkillSlot slot) {
    return static_cast<std::size_t>(slot);
}

/// The level that a new hero has: only the anger skill is known from the start.
constexpr int startLevel(SkillSlot slot) {
    return slot == SkillSlot::Anger ? 1 : 0;
}

/// The skill's number in the skill table: 101 to 306 for a hero's own, 901 to 904 for the shared passives.
constexpr int skillId(int role, SkillSlot slot) {
    const int place = static_cast<int>(slot);
    const int firstShared = static_cast<int>(SkillSlot::PassiveHP);
    return place < firstShared ? 100 * (role + 1) + place + 1 : 901 + place - firstShared;
}

} // namespace iron
