#pragma once

// Skills that are never cast. `HeroData` reads their `point()` whenever it works out a stat.

#include "game/skills/base_skill.h"

namespace iron {

/// 气血增加: a share more base HP.
class SkillPassivityHP final : public BaseSkill {
public:
    explicit SkillPassivityHP(BaseHeroEntity& owner) : BaseSkill(owner, SkillSlot::PassiveHP) {}
};

/// 智力增加: a share more base MP.
class SkillPassivityMP final : public BaseSkill {
public:
    explicit SkillPassivityMP(BaseHeroEntity& owner) : BaseSkill(owner, SkillSlot::PassiveMP) {}
};

/// 体魄: a share more base defence.
class SkillPassivityDefence final : public BaseSkill {
public:
    explicit SkillPassivityDefence(BaseHeroEntity& owner) : BaseSkill(owner, SkillSlot::PassiveDefence) {}
};

/// 无穷斗志: HP and MP regained every second.
class SkillPassivityRevert final : public BaseSkill {
public:
    explicit SkillPassivityRevert(BaseHeroEntity& owner) : BaseSkill(owner, SkillSlot::PassiveRevert) {}
    [[nodiscard]] double point() const override { return row().point; }
};

/// 龙体: Liu Bei's chance to dodge.
class SkillPassivityLongTi final : public BaseSkill {
public:
    explicit SkillPassivityLongTi(BaseHeroEntity& owner) : BaseSkill(owner, SkillSlot::ClassPassive) {}
};

/// 凤杀: Guan Yu's chance of a crit.
class SKillPassivityFengSha final : public BaseSkill {
public:
    explicit SKillPassivityFengSha(BaseHeroEntity& owner) : BaseSkill(owner, SkillSlot::ClassPassive) {}
};

/// 虎怒: a factor on Zhang Fei's attack.
class SkillPassivityHuNu final : public BaseSkill {
public:
    explicit SkillPassivityHuNu(BaseHeroEntity& owner) : BaseSkill(owner, SkillSlot::ClassPassive) {}
    [[nodiscard]] double point() const override { return 1 + BaseSkill::point(); }
};

} // namespace iron
