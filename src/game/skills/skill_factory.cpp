/*
 * Picks the maker of a skill from two tables. Slots before PassiveHP have one maker for each role,
 * and the later ones share theirs among the roles. Both tables are read by position, so their
 * entries must keep the order of the SkillSlot values.
 */
#include "game/skills/skill_factory.h"

#include "game/skills/anger_skills.h"
#include "game/skills/guan_skills.h"
#include "game/skills/liu_skills.h"
#include "game/skills/passive_skills.h"
#include "game/skills/zhang_skills.h"

namespace iron {
namespace {

using Maker = Ptr<BaseSkill> (*)(BaseHeroEntity&);

// Gives every constructor the same signature, so that plain function pointers can fill the tables.
template <class Skill>
Ptr<BaseSkill> build(BaseHeroEntity& hero) {
    return make<Skill>(hero);
}

// A slot added before PassiveHP widens every role's row, and a row left short would hold a null
// maker.
constexpr std::size_t kOwnSlots = indexOf(SkillSlot::PassiveHP);

/// By role, then by slot.
constexpr Maker kOwnSkills[kRoleCount][kOwnSlots]{
    {build<SkillCiSha>, build<SkillShenJia>, build<SkillHuiFu>, build<SkillLeiCi>, build<SkillLongNu>,
     build<SkillPassivityLongTi>},
    {build<SkillFenghuosha>, build<SkillChongci>, build<SkillWuli>, build<SkillFeiFeng>, build<SkillNuZhan>,
     build<SKillPassivityFengSha>},
    {build<SkillLieDi>, build<SkillChuanXin>, build<SkillShiXue>, build<SkillShenWu>, build<SkillFengMo>,
     build<SkillPassivityHuNu>},
};
constexpr Maker kSharedSkills[]{build<SkillPassivityHP>, build<SkillPassivityMP>,
                                build<SkillPassivityDefence>, build<SkillPassivityRevert>};

} // namespace

Ptr<BaseSkill> makeSkill(BaseHeroEntity& hero, SkillSlot slot) {
    const std::size_t index = indexOf(slot);
    // With six own slots, PassiveMP has index 7 and takes entry 1 of the shared table.
    return index < kOwnSlots ? kOwnSkills[hero.role().index][index](hero)
                             : kSharedSkills[index - kOwnSlots](hero);
}

} // namespace iron
