/*
 * Keeps a character's live values in range and works out his stats from level, equipment, gems,
 * passives, training and VIP tier. The setters clamp, then act on the result: experience turns
 * into levels, and HP may kill the hero or set off set effects, before the HUD is refreshed. The
 * stat getters store nothing, but the gem sums they read change only when Getstoneproperty runs,
 * so call it after worn items or their gems change. The hero link may be null, and then passives
 * and handicaps fall back to defaults.
 */
#include "game/hero/hero_data.h"

#include "game/account/game_save_and_load.h"
#include "game/controls/attack_button.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/goods/equipment.h"
#include "game/goods/gem.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "game/pk/pk_consts.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace iron {
namespace {

constexpr double kBaseSpeed = 5; ///< Units per frame.
constexpr double kFrenzyCrit = 0.5;
constexpr double kMaxGemDodge = 0.25;
constexpr double kEmergencyHealBelow = 0.3; ///< Of the total HP.
constexpr int kEmergencyHealHP = 800;
constexpr double kInvincibleBelow = 0.4;
constexpr int kInvincibleFrames = 300;
constexpr int kSaveIdsPerSlot = 10000;

/// By VIP tier.
constexpr std::array kVipStatFactors{1.0, 1.05, 1.07, 1.1, 1.12, 1.15};
// Both tables are indexed by vipTier, whose results run from 0 to 5, so each needs six entries.
constexpr std::array kVipExpFactors{1.0, 1.2, 1.25, 1.3, 1.35, 1.4};

// Only the last character counts: an index ending in 3 gives 3, and thus a saveid of 30000. An
// empty index, or one that ends in no digit, gives 0.
int slotNumber(const std::string& saveIndex) {
    const char last = saveIndex.empty() ? '0' : saveIndex.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

void refreshHud(void (HeadBase::*update)()) {
    if (const auto hud = HeadBase::existing())
        ((*hud).*update)();
}

void addGem(GemValues& values, const Gem& gem) {
    // Gem values are percentages, so 5 adds 0.05 to a stat's fraction. Speed alone takes the value
    // as it is, in units.
    const double fraction = gem.value() / 100;
    switch (gem.kind()) {
    case GemKind::Jiabaoji:
        values.crit += fraction;
        break;
    case GemKind::Jiafangyu:
        values.defense += fraction;
        break;
    case GemKind::Jiagongji:
        values.attack += fraction;
        break;
    case GemKind::Jiahp:
        values.hp += fraction;
        break;
    case GemKind::Jiamp:
        values.mp += fraction;
        break;
    case GemKind::Jiasudu:
        values.speed += gem.value();
        break;
    }
}

} // namespace

// Codes 13 and 23 both give tier 3, while 16 or 20 gives 0.
int vipTier(int vipCode) {
    const bool known = (vipCode >= 11 && vipCode <= 15) || (vipCode >= 21 && vipCode <= 25);
    return known ? vipCode % 10 : 0;
}

// The save slot is read once, here, so Consts::saveIndex must be set before the character is
// created.
HeroData::HeroData()
    : bagsData(std::make_shared<PackageData>()), saveid(slotNumber(Consts::saveIndex) * kSaveIdsPerSlot) {}

void HeroData::setLevel(int value) {
    level_ = value;
    refreshHud(&HeadBase::updateLvlText);
}

void HeroData::setCurrentEXP(double value) {
    // A damaged save must not keep the loop below running for ever.
    currentEXP_ = std::isfinite(value) ? std::min<double>(value, std::numeric_limits<int>::max()) : 0;
    // The price rises with each level gained. From level 1, 300 points pay 50 and then 200,
    // leaving level 3 with 50 of the 450 needed next.
    while (currentEXP_ >= totalEXP()) {
        currentEXP_ -= totalEXP();
        gainLevel();
    }
}

void HeroData::gainLevel() {
    setLevel(level_ + 1);
    if (hero)
        hero->doUpdateLevel();
    // Only even levels pay a skill point: reaching 4 does, reaching 5 does not.
    if (level_ % 2 == 0) {
        ++skillpoint;
        TipUtil::getTip1("技能点+1");
    }
    GameSaveAndLoad::statistic("level", std::string(heroRole(Consts::role).name) + std::to_string(level_));
}

void HeroData::setCurrentHP(double value) {
    // The total is worked out afresh here, so HP is cut to whatever equipment and buffs allow at
    // this moment.
    currentHP_ = std::max(0, std::min(toInt(value), totalHP()));
    if (hero && currentHP_ == 0)
        hero->die();
    else if (hero)
        applySetEffects();
    refreshHud(&HeadBase::updateHpText);
}

void HeroData::applySetEffects() {
    // currentHP_ is a double, so the quotient keeps its fraction. The heal comes before the
    // invincibility test and can prevent it: 290 of 1000 becomes 1090 and passes 0.4, but 2900 of
    // 10000 becomes 3700, and both effects fire.
    if (addHealthregain && addHealthregainNum > 0 && currentHP_ / totalHP() < kEmergencyHealBelow) {
        --addHealthregainNum;
        hero->expaddShow(std::to_string(kEmergencyHealHP), "hp");
        currentHP_ += kEmergencyHealHP; // May stand above the total until the next change.
    }
    // The flag lets this fire once until something clears isInvincibel; otherwise each HP change
    // below the limit would restart the 300 frames.
    if (addInvincible && !isInvincibel && currentHP_ / totalHP() < kInvincibleBelow) {
        isInvincibel = true;
        hero->iAmSuperMan = true;
        hero->superManTime = kInvincibleFrames;
    }
}

void HeroData::setCurrentMP(double value) {
    currentMP_ = std::max(0.0, std::min<double>(value, totalMP()));
    refreshHud(&HeadBase::updateMpText);
}

void HeroData::setCurrentAP(double value) {
    currentAP_ = std::max(0.0, std::min<double>(value, kMaxAP));
    refreshHud(&HeadBase::updateHeadAp);
    if (const auto pad = AttackButton::existing())
        pad->updateAp();
}

void HeroData::Getstoneproperty() {
    // Starting from zero lets this be called repeatedly without counting a gem twice.
    stoneproperty = {};
    for (const auto& piece : bagsData->usedArray) {
        if (!piece)
            continue;
        for (const std::string& className : piece->stoneArr)
            if (const auto gem = Gem::fromClassName(className))
                addGem(stoneproperty, *gem);
    }
}

double HeroData::passive(SkillSlot slot) const {
    return hero ? hero->skill(slot).point() : 0;
}

// neutral is what leaves the caller's formula unchanged for other roles: 0 where the passive is
// added, 1 where it multiplies, as in attack.
double HeroData::classPassive(int role, double neutral) const {
    return hero && hero->role().index == role ? passive(SkillSlot::ClassPassive) : neutral;
}

double HeroData::dodgePassive() const {
    return classPassive(kRoleLiu, 0);
}

double HeroData::critPassive() const {
    return classPassive(kRoleGuan, 0);
}

double HeroData::attackPassive() const {
    return classPassive(kRoleZhang, 1);
}

// Without a linked hero the player's factor applies.
double HeroData::handicap(double player, double opponent) const {
    return hero && hero->isOpponent() ? opponent : player;
}

// The order of the factors below is part of the rules: rank records carry every digit of the results.

int HeroData::totalHP() const {
    const double base =
        (initHP + (level_ - 1.0) * growHP) * handicap(PkConsts::pkSacrificHp, PkConsts::pkAiSacrificHp);
    // The passive raises only the level's share, not the equipment's. VIP then multiplies both,
    // and training joins before gems and buffs. With base 210, equipment 40, VIP 1.1, training 25,
    // gems 0.5 and no passive or buff: 250, 275, 300, then about 450.
    const double worn = base * (passive(SkillSlot::PassiveHP) + 1) + additionalHealthPoint;
    return toInt((worn * vipAppand() + cultureHp) * (1 + stoneproperty.hp) * (1 + addbuffhp));
}

int HeroData::totalMP() const {
    const double base =
        (initMP + (level_ - 1.0) * growMP) * handicap(PkConsts::pkSacrificMp, PkConsts::pkAiSacrificMp);
    const double worn = base * (passive(SkillSlot::PassiveMP) + 1) + additionalManaPoint;
    return toInt((worn * vipAppand() + cultureMp) * (1 + stoneproperty.mp));
}

double HeroData::baseAttack() const {
    return initAttack + (level_ - 1.0) * growAttack;
}

double HeroData::baseDefense() const {
    return initDefense + (level_ - 1.0) * growDefense;
}

double HeroData::attack() const {
    const double worn = baseAttack() * handicap(PkConsts::pkSacrificAttack, PkConsts::pkAiSacrificAttack) +
                        additionalAttackPower;
    // Training is added after the rounding, so unlike in totalHP no gem or buff multiplies it.
    return toInt(worn * attackPassive() * skillWuliPoint * vipAppand() * (1 + stoneproperty.attack) *
                 (1 + addbuffattack)) +
           cultureAttack;
}

double HeroData::defense() const {
    const double base = baseDefense() * handicap(PkConsts::pkSacrificDefent, PkConsts::pkAiSacrificDefent);
    // The passive strengthens the base alone, whereas additionalResistancePercentage below also
    // covers the equipment's points.
    const double worn = base * (1 + passive(SkillSlot::PassiveDefence)) + additionalResistance;
    return toInt(worn * skillShenjiaPoint * (1 + additionalResistancePercentage) * vipAppand() *
                 (1 + stoneproperty.defense)) +
           cultureDefense;
}

double HeroData::calmCrit() const {
    return (additionalCrit + critPassive()) * vipAppand();
}

double HeroData::crit() const {
    // Frenzy replaces the whole sum rather than adding to it, so it also holds a higher chance
    // down to 0.5.
    return isCrazy ? kFrenzyCrit : calmCrit() + stoneproperty.crit;
}

double HeroData::dodge() const {
    // Gem dodge scales the chance instead of adding to it, by 1.25 at most: 0.2 becomes 0.25
    // before VIP. With no dodge from equipment or passive it does nothing.
    return (additionalMiss + dodgePassive()) * (1 + std::min(stoneproperty.dodge, kMaxGemDodge)) *
           vipAppand();
}

double HeroData::speed() const {
    // Gem speed stays outside the VIP factor: at tier 5 with 1 from gems, 5 becomes 5.75 and then
    // 6.75.
    return (kBaseSpeed + additionalMoveSpeed) * vipAppand() + stoneproperty.speed;
}

double HeroData::revertHP() const {
    // revertMP reads this same passive slot, so one skill feeds both regenerations.
    return additionalHealthPointRegeneration + passive(SkillSlot::PassiveRevert) + stoneproperty.revertHP;
}

double HeroData::revertMP() const {
    return additionalManaPointRegeneration + passive(SkillSlot::PassiveRevert) + stoneproperty.revertMP;
}

double HeroData::equPossibility() const {
    return (1 + addLuckyPoint) * vipAppand();
}

double HeroData::totalEXP() const {
    return 50.0 * level_ * level_;
}

double HeroData::vipAppand() const {
    return kVipStatFactors[vipTier(vip)];
}

double HeroData::vipExpAppand() const {
    return kVipExpFactors[vipTier(vip)];
}

} // namespace iron
