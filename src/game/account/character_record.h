#pragma once

#include "game/skills/skill_slot.h"
#include "wire/value.h"

#include <array>

namespace iron {

class HeroData;

/// The fields of a character record that others than its reader and writer look at.
namespace record {
inline constexpr std::size_t kRole = 0;
inline constexpr std::size_t kLevel = 1;
inline constexpr std::size_t kCharacterNumber = 24;
inline constexpr std::size_t kFieldCount = 84;
} // namespace record

/// By `indexOf(SkillSlot)`.
using SkillLevels = std::array<int, kSkillSlots.size()>;

/// What a record holds of a character beside the profile.
struct RecordHead {
    int role = 0;
    SkillLevels skills{};
    int number = 0; ///< The character's number within the account.
};

/// The record of a character. A profile that has never had its daily revive check is stamped with the
/// device's date first.
wire::Value getSaveArray(const RecordHead& head, HeroData& profile);

/// Whether the record can be loaded with nothing lost. Records of earlier versions are shorter, and sound.
bool isSoundRecord(const wire::Value& record);

/// These two read a sound record; the profile is a new one.
RecordHead readRecordHead(const wire::Value& record);
void readProfile(const wire::Value& record, HeroData& profile);

} // namespace iron
