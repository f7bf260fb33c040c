/*
 * Turns rows of the skill table into the numbers and texts the game uses for one skill of one
 * hero. Each getter looks its row up afresh, so a change of level shows at the next call.
 */
#include "game/skills/base_skill.h"

#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "platform/animation_clock.h"

namespace iron {
namespace {

constexpr int kModeWithCooldowns = 2;

} // namespace

BaseSkill::BaseSkill(BaseHeroEntity& owner, SkillSlot place)
    : hero(owner), slot(place), level(startLevel(place)), id_(skillId(owner.role().index, place)) {
    type = "skill";
    touchable = false;
}

int BaseSkill::coolDown() const {
    const bool applies = hero.isOpponent() || Consts::selectDifficult == kModeWithCooldowns;
    return applies ? row().coolDown * kFramesPerSecond : 0;
}

// The table gives damage in per cent of the hero's attack: a row of 150 at an attack of 200 makes
// 300.
double BaseSkill::damage(int atLevel) const {
    return Skillxml::Getskillxml().row(id_, atLevel).damage / 100.0 * hero.data.attack();
}

int BaseSkill::durationTimer() const {
    return row().durationTimer * kFramesPerSecond;
}

const std::string& BaseSkill::skillName() const {
    // A level whose row has no name borrows that of the level above.
    return row().name.empty() ? nextRow().name : row().name;
}

std::string BaseSkill::totalDescription() const {
    return row().description.empty() ? "未升级" : row().description;
}

std::string BaseSkill::nextDescription() const {
    return nextRow().description.empty() ? "已满级" : nextRow().description;
}

} // namespace iron
