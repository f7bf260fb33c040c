/*
 * Turns touch flags and keys into the hero's actions, and builds the player's hero for a role.
 * handleInput() acts only while the hero is free: an attack uses up the frame, otherwise movement
 * comes first, then one held skill, then, on the ground, the cavalry and the anger skill. The
 * touch flags and the cavalry charges are global state shared with the HUD and the pads, so each
 * request is cleared where it is used.
 */
#include "game/hero/player_hero.h"

#include "game/controls/attack_button.h"
#include "game/controls/button_data.h"
#include "game/core/consts.h"
#include "game/hud/head_base.h"
#include "game/skills/skill_wanma.h"
#include "platform/key.h"
#include "tinderbox/tb_input.h"

namespace iron {
namespace {

constexpr int kReady = BaseSkill::kReadyFrames;

class HeroLiuEntity final : public PlayerHero {
public:
    HeroLiuEntity() : PlayerHero(kRoleLiu, {kReady, kReady, kReady, kReady}) {}
};

class HeroGuanEntity final : public PlayerHero {
public:
    HeroGuanEntity() : PlayerHero(kRoleGuan, {kReady, kReady, kReady, kReady}) {}
};

class HeroZhangEntity final : public PlayerHero {
public:
    /// His buff takes longer to cool down than any other skill.
    HeroZhangEntity() : PlayerHero(kRoleZhang, {kReady, kReady, 9999, kReady}) {}
};

// Reads the flag and clears it in one step, so that one tap gives one action however many frames
// follow.
bool take(bool& oneShotFlag) {
    return std::exchange(oneShotFlag, false);
}

void setCavalryCharges(int count) {
    Consts::wanmanum = count;
    AttackButton::getInstance().updateWanmaAp(count);
}

} // namespace

PlayerHero::PlayerHero(int role, CoolTimers onEntry)
    : BaseHeroEntity(role, "hero", onEntry), cavalry_(make<SkillWanma>(*this)) {}

void PlayerHero::handleInput() {
    // Returning here leaves the one-shot flags as they are, so a busy hero does not use up a tap.
    if (!isFree())
        return;
    if (ButtonData::isAttackDown || TBInput::check(Key::J)) {
        swing();
        return;
    }
    move();
    // All three may start in one frame.
    castHeldSkill();
    if (isOnGround()) {
        callCavalry();
        unleashAnger();
    }
}

void PlayerHero::move() {
    // The chain stops at the first true test, so a frame makes at most one direction tap, and
    // flags further along keep their value for a later frame.
    if (take(ButtonData::isLeftClick) || TBInput::pressed(Key::A) || take(ButtonData::isRightClick) ||
        TBInput::pressed(Key::D))
        tapDirection();
    if (take(ButtonData::isSliderRun))
        startRunning();
    steer(ButtonData::isLeftDown || TBInput::check(Key::A),
          ButtonData::isRightDown || TBInput::check(Key::D));
    if (take(ButtonData::isJumpDown) || TBInput::pressed(Key::K))
        jump();
}

void PlayerHero::castHeldSkill() {
    if (ButtonData::isSkillUDown || TBInput::check(Key::U))
        cast(SkillSlot::U);
    else if (ButtonData::isSkillIDown || TBInput::check(Key::I))
        cast(SkillSlot::I);
    else if (ButtonData::isSkillODown || TBInput::check(Key::O))
        cast(SkillSlot::O);
    else if (ButtonData::isSkillLDown || TBInput::check(Key::L))
        cast(SkillSlot::L);
}

void PlayerHero::callCavalry() {
    const bool asked = ButtonData::isSkillWanMaDown || TBInput::pressed(Key::H);
    // The test is for equality, so the count must land exactly on kFullCharge. A request made too
    // early keeps its flag.
    if (!asked || Consts::wanmanum != SkillWanma::kFullCharge)
        return;
    ButtonData::isSkillWanMaDown = false;
    setCavalryCharges(0);
    cavalry_->play();
}

void PlayerHero::unleashAnger() {
    // A touch on the portrait is forgotten at once, while the held button waits for the anger to fill.
    const bool portraitTouched = take(HeadBase::getInstance().DoBigSkillHandler);
    const bool asked = portraitTouched || ButtonData::isSkillBigDown || TBInput::pressed(Key::SPACE);
    // play() comes last because it starts the skill: it must not run before the anger is known to
    // be full. If it refuses, isSkillBigDown stays set and is tried again.
    if (!asked || !isAngerFull() || !skill(SkillSlot::Anger).play())
        return;
    ButtonData::isSkillBigDown = false;
    Consts::bigskillover = false;
    // The bound stops the count at kFullCharge, the one value that callCavalry() accepts.
    if (Consts::selectDifficult == 1 && Consts::wanmanum < SkillWanma::kFullCharge)
        setCavalryCharges(Consts::wanmanum + 1);
}

Ptr<BaseHeroEntity> createPlayerHero(int role) {
    if (Consts::hero)
        Consts::hero->allDispose();
    if (role == kRoleGuan)
        Consts::hero = make<HeroGuanEntity>();
    else if (role == kRoleZhang)
        Consts::hero = make<HeroZhangEntity>();
    else
        Consts::hero = make<HeroLiuEntity>();
    Consts::role = Consts::hero->role().index;
    return Consts::hero;
}

} // namespace iron
