/*
 * Prices skill training and moves points and gold between the hero's data and his skills. The
 * functions that charge him test their conditions before they change anything, so a refused call
 * leaves him as he was. Resetting and the point cap both strip skills through forgetSkills(), but
 * only a reset pays its result back.
 */
#include "game/skills/skill_training.h"

#include "game/hero/base_hero_entity.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace iron {
namespace {

/// Gives the points that had been spent.
int forgetSkills(BaseHeroEntity& hero) {
    int points = 0;
    for (const SkillSlot slot : kSkillSlots) {
        BaseSkill& skill = hero.skill(slot);
        while (skill.level > startLevel(slot)) {
            // Lowered first, so that requireGold() is read at the level from which Learnskill()
            // charged for this step.
            --skill.level;
            points += skill.requireGold();
        }
        // Matters only for a skill below its start level, such as anger at 0, which the loop
        // skips.
        skill.level = startLevel(slot);
    }
    return points;
}

} // namespace

bool canLearn(const BaseSkill& skill) {
    return skill.level < kMaxSkillLevel && skill.hero.data.skillpoint >= skill.requireGold();
}

void Learnskill(BaseSkill& skill) {
    if (!canLearn(skill))
        return;
    skill.hero.data.skillpoint -= skill.requireGold();
    ++skill.level;
}

bool hasLearnedAnything(const BaseHeroEntity& hero) {
    return std::ranges::any_of(kSkillSlots,
                               [&hero](SkillSlot slot) { return hero.skill(slot).level > startLevel(slot); });
}

int resetCost(const HeroData& data) {
    if (data.level() < kPaidTrainingLevel)
        return 0;
    // Level 20 with a count of 2 pays 1000 * 2 * 2 * 20 = 80,000; a count of 0 makes it free.
    return toInt(1000.0 * data.resetskillnum * data.resetskillnum * data.level());
}

void resetSkills(BaseHeroEntity& hero) {
    HeroData& data = hero.data;
    const int cost = resetCost(data);
    if (data.money() < cost || !hasLearnedAnything(hero))
        return;
    if (data.level() >= kPaidTrainingLevel) {
        data.setMoney(data.money() - cost);
        ++data.resetskillnum;
    }
    data.skillpoint += forgetSkills(hero);
}

int skillPointPrice(const HeroData& data) {
    // Rounded down to whole hundreds: after two purchases 1.69 * 3000 + 1100 = 6170 becomes 6100.
    return toInt(std::trunc((std::pow(1.3, data.buyskillpointnum) * 3000 + 1100) / 100) * 100);
}

bool buySkillPoint(HeroData& data) {
    const int price = skillPointPrice(data);
    if (data.level() < kPaidTrainingLevel || data.buyskillpointnum >= kMaxBoughtSkillPoints ||
        data.money() < price)
        return false;
    data.setMoney(data.money() - price);
    ++data.skillpoint;
    ++data.buyskillpointnum;
    return true;
}

void enforcePointCap(BaseHeroEntity& hero) {
    const int earned = hero.data.level() / 2 + 1 + hero.data.buyskillpointnum;
    if (hero.data.skillpoint <= earned)
        return;
    // The refund is dropped, because `earned` already includes the points that were spent.
    forgetSkills(hero);
    hero.data.skillpoint = earned;
}

} // namespace iron
