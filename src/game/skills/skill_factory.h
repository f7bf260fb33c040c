#pragma once

#include "game/skills/base_skill.h"

namespace iron {

/// A new skill for that slot of that hero's role, at its start level.
Ptr<BaseSkill> makeSkill(BaseHeroEntity& hero, SkillSlot slot);

} // namespace iron
