/*
 * Runs a common enemy's attack from its `CommonKind`. `beginAttack` picks a strike and arms its
 * box, `EnemyAttack` tries for a hit during the strike's frames until the clip is over, and
 * `EnemyRest` can lead straight into another attack.
 */
#include "game/enemy/common_enemy.h"

namespace iron {
namespace {

constexpr int kRestBetweenAttacksFrames = 60;

} // namespace

CommonEnemy::CommonEnemy(const CommonKind& kind)
    : EnemyManager(kind.enemy, Placement::ByPose), kind_(kind), strike_(&kind.strike),
      mcAttack_(addPose(kind.strike.pose)) {
    mcAttack_->loop = false;
    if (kind.special) {
        mcAttack1_ = addPose(kind.special->pose);
        mcAttack1_->loop = false;
    }
}

void CommonEnemy::update() {
    EnemyManager::update();
    // Read after the base update, so the hook is skipped in a frame that has left the attack.
    if (state() == ATTACK)
        onAttackFrame(frame());
}

void CommonEnemy::beginAttack() {
    const Choice choice = chooseAttack();
    // This must come before `setUntouchable`, because `MosterState` ignores requests while the
    // enemy is untouchable.
    if (choice == Choice::None)
        return MosterState(RUN);
    strike_ = choice == Choice::Special ? &kind_.special.value() : &kind_.strike;
    hasHit_ = false;
    setUntouchable(!kind_.interruptible);
    showClip(isSpecial() ? mcAttack1_ : mcAttack_);
    if (strike_->box)
        armAttackBox(*strike_->box);
}

void CommonEnemy::EnemyAttack() {
    if (currentClip().isComplete())
        return endAttack(kind_.restChance);
    if (frame() >= strike_->firstFrame && frame() <= strike_->lastFrame)
        tryToHit();
}

void CommonEnemy::tryToHit() {
    if (!hasHit_ && attackBoxTouchesHero())
        hitHero();
}

void CommonEnemy::hitHero() {
    // A dodged blow is spent all the same.
    hasHit_ = true;
    hurtHero(stats.attack + strike_->bonus + randomUpTo(strike_->randomBonus),
             kind_.rollsFixedDamage ? remfixeddam : stats.fixeddamage);
}

void CommonEnemy::EnemyRest() {
    if (!kind_.keepsAttacking)
        return EnemyManager::EnemyRest();
    faceHero(x);
    const bool inReach = distanceToHero() <= stats.attackrange;
    // In reach it waits out `restTime` and then attacks; out of reach it runs at once, whatever
    // time is left.
    if (inReach && restTime > 0)
        return;
    removeStars();
    restTime = inReach ? kRestBetweenAttacksFrames : kRestFrames;
    MosterState(inReach ? ATTACK : RUN);
}

} // namespace iron
