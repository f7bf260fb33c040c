#include "game/skills/skill_factory.h"

#include "game/skills/anger_skills.h"
#include "game/skills/guan_skills.h"
#include "game/skills/liu_skills.h"
#include "game/skills/zhang_skills.h"

namespace iron {
namespace {

using Maker = Ptr<BaseSkill> (*)(BaseHeroEntity&);

template <class Skill>
Ptr<BaseSkill> build(BaseHeroEntity& hero) {
    return make<Skill>(hero);
}

/// By role: U, I, O, L and the anger skill.
constexpr Maker kCastSkills[kRoleCount][indexOf(SkillSlot::Anger) + 1]{
    {build<SkillCiSha>, build<SkillShenJia>, build<SkillHuiFu>, build<SkillLeiCi>, build<SkillLongNu>},
    {build<SkillFenghuosha>, build<SkillChongci>, build<SkillWuli>, build<SkillFeiFeng>, build<SkillNuZhan>},
    {build<SkillLieDi>, build<SkillChuanXin>, build<SkillShiXue>, build<SkillShenWu>, build<SkillFengMo>},
};

} // namespace

Ptr<BaseSkill> makeSkill(BaseHeroEntity& hero, SkillSlot slot) {
    if (slot > SkillSlot::Anger)
        return make<BaseSkill>(hero, slot);
    return kCastSkills[hero.role().index][indexOf(slot)](hero);
}

} // namespace iron
