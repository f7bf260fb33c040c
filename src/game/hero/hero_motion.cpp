// How a hero walks, jumps, falls and chains his swings.

#include "game/assets/sound_manager.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "skeleton/armature.h"

namespace iron {
namespace {

using enum HeroActivityConsts;

constexpr int kComboWindowFrames = 15;
constexpr int kDoubleTapFrames = 15;
constexpr int kHitStunFrames = 10;
constexpr std::array kCombo{ATTACK1, ATTACK1, ATTACK2, ATTACK3};
constexpr int kAirAndRunSound = 3;

constexpr double kHitPush = 10;
constexpr double kHitLift = 12;
constexpr double kStepUp = 5;       ///< How far below a block's top his feet may be and still land on it.
constexpr double kSideReach = 130;  ///< A block that begins this far behind his right side is still ahead.
constexpr double kWorldFloor = 768; ///< Whoever falls past it comes back from the top.

void playSwingSound(const HeroRole& role, int number) {
    SoundManager::play("Role" + std::to_string(role.index + 1) + "_hit" + std::to_string(number));
}

} // namespace

Rect BaseHeroEntity::rect() const {
    Rect box = box_;
    // The camera, the foes' ranges and the skills' places are all tuned to this width, without the
    // skeleton's scale.
    if (!itemData.isRihgt)
        box.x = -box_.x - unscaledBoxWidth_;
    return box;
}

Rect BaseHeroEntity::body() const {
    const Rect box = rect();
    return {x + box.x, y + box.y, box.width, box.height};
}

void BaseHeroEntity::swing() {
    if (!isOnGround()) {
        playSwingSound(role_, kAirAndRunSound);
        itemData.HeroActtack = ATTACK_JUMP;
    } else if (itemData.HeroMove == RUN) {
        playSwingSound(role_, kAirAndRunSound);
        itemData.HeroActtack = ATTACK_RUN;
        itemData.HeroMove = REST;
    } else {
        const int step = timer_ - timerAttack_ < kComboWindowFrames ? attackIndex_ : 0;
        playSwingSound(role_, step + 1);
        itemData.HeroActtack = kCombo[step];
        attackIndex_ = (step + 1) % static_cast<int>(kCombo.size());
    }
    getHero(itemData.HeroActtack);
}

void BaseHeroEntity::tapDirection() {
    isRun_ = timer_ - timerBegin_ < kDoubleTapFrames;
    timerBegin_ = timer_;
}

void BaseHeroEntity::steer(bool left, bool right) {
    // In the air he drifts on when the pad is let go.
    if (isOnGround())
        itemData.HeroMove = REST;
    if (!left && !right)
        return;
    if (itemData.isRihgt == left)
        turnHero();
    itemData.HeroMove = isRun_ ? RUN : MOVE;
}

void BaseHeroEntity::jump() {
    if (itemData.HeroJump == DOUBLE_JUMP)
        return;
    itemData.HeroJump = itemData.HeroJump == JUMP ? DOUBLE_JUMP : JUMP;
    itemData.downSpeed = HeroItemData::jumpSpeed;
    itemData.HeroMove = REST;
    getHero(itemData.HeroJump);
}

void BaseHeroEntity::turnHero() {
    if (!collipse)
        return;
    // Mirrored about the middle of his body rather than about his origin.
    x += facing() * (2 * box_.x + box_.width);
    scaleX = -scaleX;
    itemData.isRihgt = !itemData.isRihgt;
}

bool BaseHeroEntity::hasRoomToward(double direction) const {
    if (!ChangeWorld::currentWorld)
        return false;
    const double screenLeft = -ChangeWorld::currentWorld->x;
    return direction > 0 ? body().right() < screenLeft + Consts::viewWidth() : body().x > screenLeft;
}

void BaseHeroEntity::advance(double distance) {
    if (hasRoomToward(facing()))
        x += facing() * distance;
}

void BaseHeroEntity::recoil() {
    if (!collipse)
        return;
    if (itemData.isRihgt && hasRoomToward(-1))
        x -= kHitPush;
    else if (hasRoomToward(1))
        x += kHitPush;
    y -= kHitLift;

    addChild(beAttackMC_)->moveTo({collipse->x - 20, collipse->y - 20});
    beAttackMC_->start();
}

void BaseHeroEntity::actionHandler() {
    switch (itemData.HeroStatus) {
    case BEATTACK:
        interrupt(BEATTACK);
        if (timer_ - beAttackTimer_ > kHitStunFrames)
            itemData.HeroStatus = NORMAL;
        break;
    case DIE:
        interrupt(DIE);
        if (itemData.myHero->animation.isComplete && !std::exchange(isdie_, true))
            doDie();
        break;
    default:
        if (itemData.HeroActtack == NORMAL || (itemData.HeroActtack == ATTACK_JUMP && !isOnGround()))
            walk();
    }
}

void BaseHeroEntity::interrupt(HeroActivityConsts state) {
    if (itemData.HeroClass == state)
        return;
    getHero(state);
    itemData.HeroActtack = NORMAL;
    itemData.HeroMove = REST;
}

void BaseHeroEntity::walk() {
    const bool swinging = itemData.HeroActtack != NORMAL;
    // Standing on a block, he loses touch with it every other frame and gains one frame's speed.
    const bool falling = itemData.downSpeed > HeroItemData::downG;
    if (!swinging && !falling && isOnGround() && itemData.HeroClass != itemData.HeroMove)
        getHero(itemData.HeroMove);
    if (itemData.HeroMove != REST) {
        if (!isInPlay())
            return;
        advance(data.speed() * (itemData.HeroMove == RUN ? 2 : 1));
    }
    if (!swinging && falling && itemData.HeroClass != DOWN)
        getHero(DOWN);
}

/// Gravity, and the ground blocks.
void BaseHeroEntity::natureDown() {
    const bool hovering =
        isCasting() && (itemData.HeroClass == SKILL_LEICI || itemData.HeroClass == SKILL_FENGHUO);
    if (!collipse || hovering)
        return;

    y += itemData.downSpeed;
    bool landed = false;
    for (const auto& block : collideAll("WALL", collipse.get())) {
        const double feetBefore = body().bottom() - itemData.downSpeed;
        if (itemData.downSpeed < 0 || block->y <= feetBefore - kStepUp) {
            pushOutOf(*block);
            continue;
        }
        landed = true;
        itemData.downSpeed = 0;
        itemData.HeroJump = NORMAL;
        y = block->y - box_.bottom();
    }
    if (!landed)
        itemData.downSpeed += HeroItemData::downG;
    if (y > kWorldFloor)
        y = 0;
}

/// Sets his body flush with the side of a block that he has walked into.
void BaseHeroEntity::pushOutOf(const TBEntity& block) {
    const bool blockToTheRight = block.x > body().right() - kSideReach;
    const double left = blockToTheRight ? block.x - box_.width : block.x + block.width();
    x = itemData.isRihgt ? left - box_.x : left + box_.right();
}

/// Ends a swing whose animation is over.
void BaseHeroEntity::doAcctack() {
    const HeroActivityConsts running = itemData.HeroActtack;
    if (running == NORMAL || running == ATTACK_SKILL)
        return;
    if (!itemData.myHero->animation.isComplete) {
        if (running == ATTACK_RUN)
            advance(2 * data.speed());
        return;
    }
    if (running == ATTACK_JUMP || running == ATTACK_RUN)
        attackIndex_ = 0;
    else
        timerAttack_ = timer_;
    itemData.HeroActtack = NORMAL;
    isRun_ = false;
    swingHits_.endSwing();
}

} // namespace iron
