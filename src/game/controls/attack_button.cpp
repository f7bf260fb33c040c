/*
 * Builds the action pad and keeps its faces and shades in step with the hero. init makes the
 * buttons once and binds each to a ButtonData flag; from then on a set jump_ is the sign, tested
 * by update and the gauge methods, that the pad exists. update polls the active skills, while the
 * anger and cavalry gauges move only when updateAp or updateWanmaAp is called.
 */
#include "game/controls/attack_button.h"

#include "game/controls/button_data.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "platform/asset_manager.h"
#include "platform/numbers.h"

namespace iron {
namespace {

// Each value is both the last digit of a texture name and an index into SkillButton::looks, so the
// order must match the atlas.
enum Look : std::size_t { kNotLearned, kTooLittleMP, kReady, kLookCount };

struct SkillPlace {
    const char* name;
    Point at;
    // Points at a static flag, which lets reset release the skills by walking the table.
    bool* held;
};

// Looked up by indexOf(slot), so the rows must stand in slot order.
constexpr std::array<SkillPlace, kActiveSlots.size()> kSkillPlaces{{
    {"skillUbtn", {285, -25}, &ButtonData::isSkillUDown},
    {"skillIbtn", {182, 20}, &ButtonData::isSkillIDown},
    {"skillObtn", {120, 120}, &ButtonData::isSkillODown},
    {"skillLbtn", {75, 224}, &ButtonData::isSkillLDown},
}};

// An anger of 100 gives 100 / 3.3, about 30 strips, which is the whole shade.
constexpr double kPercentPerStrip = 3.3;
// Three charges clear 3 * 10 = 30 strips, again the whole shade.
constexpr int kStripsPerCharge = 10;

Textures skillLooks(SkillSlot slot) {
    const auto atlas = assets().atlas("button");
    // Reads the hero's role, so he must be set before init runs.
    const std::string prefix =
        std::string(Consts::hero->role().word) + "Skill" + std::to_string(indexOf(slot));
    Textures looks;
    for (std::size_t look = 0; look < kLookCount; ++look)
        looks.push_back(atlas->texture(prefix + "000" + std::to_string(look)));
    return looks;
}

} // namespace

void AttackButton::exitInstance() {
    // The next Shade to be built finds the disc gone and draws it anew.
    Shade::releaseDisc();
    Singleton::exitInstance();
}

void AttackButton::init() {
    if (jump_)
        return;
    attack_ = addButton(*this, "attack", {180, 185});
    bind(*attack_, ButtonData::isAttackDown);
    jump_ = addButton(*this, "jump", {250, 70});
    bind(*jump_, ButtonData::isJumpDown);

    for (const SkillSlot slot : kActiveSlots) {
        const SkillPlace& place = kSkillPlaces[indexOf(slot)];
        skills_[indexOf(slot)] = addSkillButton(place.name, skillLooks(slot), place.at, *place.held);
        skills_[indexOf(slot)].shade->visible = false;
    }
    anger_ =
        addSkillButton("skillBigbtn", skillLooks(SkillSlot::Anger), {-40, 224}, ButtonData::isSkillBigDown);
    cavalry_ = addSkillButton("skillWanmabtn", {assets().texture("wamaicon0000")}, {100, 224},
                              ButtonData::isSkillWanMaDown);

    layOut(false);
    updateAp();
    updateWanmaAp(Consts::wanmanum);
    placePads();
}

AttackButton::SkillButton AttackButton::addSkillButton(const std::string& buttonName, Textures looks,
                                                       Point at, bool& held) {
    const auto whole = add<Container>();
    whole->name = buttonName;
    whole->moveTo(at);
    // The last look is the ready one for a skill and the only one for the cavalry.
    const auto face = whole->add<Image>(looks.back());
    bind(*face, held);
    return {.whole = whole, .face = face, .shade = whole->add<Shade>(), .looks = std::move(looks)};
}

void AttackButton::added() {
    BaseButton::added();
    if (jump_ && Consts::ENEMYXML != 0)
        layOut(Consts::selectDifficult == 1);
    update();
}

/// The easy mode is played with jump, anger skill and cavalry alone.
void AttackButton::layOut(bool easyMode) {
    attack_->visible = !easyMode;
    for (const SkillButton& button : skills_)
        button.whole->visible = !easyMode;
    cavalry_.whole->visible = easyMode;
    jump_->x = easyMode ? 200 : 250;
    jump_->setSize(easyMode ? Size{150, 150} : Size{120, 120});
}

void AttackButton::update() {
    if (!jump_ || !Consts::hero)
        return;
    for (const SkillSlot slot : kActiveSlots)
        show(skills_[indexOf(slot)], Consts::hero->skill(slot));
}

void AttackButton::show(SkillButton& button, const BaseSkill& skill) {
    const bool learned = skill.level > 0;
    const bool affordable = skill.needMP() <= skill.hero.data.currentMP();
    button.face->setTexture(button.looks[!learned ? kNotLearned : affordable ? kReady : kTooLittleMP]);
    // Only learning counts here: a skill the hero cannot pay for still takes the touch and sets
    // its flag.
    button.face->touchable = learned;

    Shade& shade = *button.shade;
    const int coolDown = skill.coolDown();
    // With a cool-down of 60 each of the 30 strips is worth 2: at timer 1, 0 < 1 clears the first,
    // and at timer 3, 2 < 3 clears the second. A call clears one strip at most. Once the cool-down
    // is over the count returns to 0, so the next one starts with a full disc.
    if (skill.currentCoolTimer >= coolDown) {
        shade.visible = false;
        shade.setCleared(0);
    } else if (static_cast<double>(coolDown) / Shade::kStrips * shade.cleared() < skill.currentCoolTimer) {
        shade.visible = true;
        shade.setCleared(shade.cleared() + 1);
    }
}

void AttackButton::updateAp() {
    if (jump_ && Consts::hero)
        anger_.shade->setCleared(toInt(Consts::hero->data.currentAP() / kPercentPerStrip));
}

void AttackButton::updateWanmaAp(int count) {
    if (jump_)
        cavalry_.shade->setCleared(count * kStripsPerCharge);
}

void AttackButton::reset() {
    ButtonData::isJumpDown = ButtonData::isAttackDown = ButtonData::isSkillBigDown = false;
    // A finger lifted under an overlay never reaches the pad.
    ButtonData::isSkillWanMaDown = false;
    for (const SkillPlace& place : kSkillPlaces)
        *place.held = false;
}

/// A reset leaves the cavalry's button held, and a finger lifted under an overlay is never seen to end.
void AttackButton::onTouchLost() {
    ButtonData::isSkillWanMaDown = false;
}

} // namespace iron
