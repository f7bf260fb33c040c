/*
 * Turns a hero's running swing into blows, frame by frame. update() reads the current swing and
 * goes through both kinds of target; plain swings and Zhang Fei's slam hit each target once, by
 * way of remAtt_, while the fourth swing of the others strikes at intervals counted by attTimer_.
 * Both fields last until endSwing() clears them. Every blow leaves through deal().
 */
#include "game/hero/swing_hits.h"

#include "game/hero/base_hero_entity.h"
#include "platform/random.h"
#include "tinderbox/tb_effects.h"

namespace iron {
namespace {

using enum HeroActivityConsts;

constexpr double kForceSpread = 10;
constexpr int kLightKnockback = 10;

constexpr double kFlurryFactor = 1.3;
constexpr int kFlurryHeavyKnockback = 30;

constexpr Rect kSlamArea{-100, 40, 300, 80};
constexpr int kSlamFirstFrame = 8;
constexpr int kSlamShakeFrame = 13;
constexpr double kSlamFactor = 2;
constexpr int kSlamKnockback = 60;

double attackFactor(HeroActivityConsts swing) {
    switch (swing) {
    case ATTACK2:
        return 1.2;
    case ATTACK_RUN:
        return 1.4;
    case ATTACK_JUMP:
        return 1.5;
    default:
        return 1;
    }
}

} // namespace

SwingHits::SwingHits(BaseHeroEntity& hero) : hero_(hero) {
    if (hero.role().index != kRoleZhang)
        return;
    attack3Quad_ = hero.add<Quad>(kSlamArea.width, kSlamArea.height);
    attack3Quad_->moveTo({kSlamArea.x, kSlamArea.y});
    // Fully transparent, as the quad serves only to be tested for overlap. Being a child of the
    // hero, it moves along with him.
    attack3Quad_->alpha = 0;
}

void SwingHits::update() {
    const HeroActivityConsts swing = hero_.itemData.HeroActtack;
    const Node* weapon = hero_.weapon();
    if (!weapon || swing == NORMAL || swing == ATTACK_SKILL)
        return;
    // Counted before the loop, once a frame: counting inside it would advance the timer twice, as
    // the loop runs for each kind.
    if (swing == ATTACK3)
        ++attTimer_;
    // Equality makes the shake happen once in a swing, whether or not the slam hits.
    if (swing == ATTACK3 && attack3Quad_ && attTimer_ == kSlamShakeFrame)
        TBEffects::shake(15, 50);

    for (const Target kind : kTargets) {
        if (swing != ATTACK3)
            plainSwing(kind, *weapon);
        else if (hero_.role().index == kRoleLiu)
            flurry(kind, *weapon, 8, 32);
        else if (hero_.role().index == kRoleGuan)
            flurry(kind, *weapon, 5, 15);
        else
            groundSlam(kind);
    }
}

void SwingHits::endSwing() {
    remAtt_.clear();
    attTimer_ = 0;
}

void SwingHits::plainSwing(Target kind, const Node& weapon) {
    // Force and crit are rolled once per frame and kind, so targets first touched in the same
    // frame take the same blow.
    Blow blow{.force = force(attackFactor(hero_.itemData.HeroActtack)), .crit = rollCrit(hero_)};
    if (hero_.role().index == kRoleZhang)
        blow.knockback = kLightKnockback;
    for (const auto& target : targetsTouching(hero_, kind, weapon))
        if (!isSlain(*target, kind) && remAtt_.add(target))
            deal(*target, kind, blow);
}

/// The fourth swing of Liu Bei and Guan Yu hits whatever the weapon touches, again and again.
void SwingHits::flurry(Target kind, const Node& weapon, int everyFrames, int heavyFrame) {
    if (attTimer_ % everyFrames != 0)
        return;
    const bool crit = rollCrit(hero_);
    const int knockback = attTimer_ == heavyFrame ? kFlurryHeavyKnockback : kLightKnockback;
    for (const auto& target : targetsTouching(hero_, kind, weapon))
        if (!isSlain(*target, kind))
            deal(*target, kind, {.force = force(kFlurryFactor), .crit = crit, .knockback = knockback});
}

void SwingHits::groundSlam(Target kind) {
    if (attTimer_ < kSlamFirstFrame)
        return;
    // The crit is shared by all targets of this frame, but the force is rolled anew for each.
    const bool crit = rollCrit(hero_);
    for (const auto& target : targetsTouching(hero_, kind, *attack3Quad_))
        if (!isSlain(*target, kind) && remAtt_.add(target))
            deal(*target, kind, {.force = force(kSlamFactor), .crit = crit, .knockback = kSlamKnockback});
}

// The random part is added after the factor, so its spread does not grow with the attack: with an
// attack of 100 and a factor of 1.5 it comes on top of 150.
double SwingHits::force(double attackFactor) const {
    return hero_.data.attack() * attackFactor + Random::next() * kForceSpread;
}

void SwingHits::deal(TBEntity& target, Target kind, const Blow& blow) {
    // strike() gives 0 for a foe, so here only damage to a rival reaches bloodThirsty().
    hero_.bloodThirsty(strike(target, kind, blow));
    hero_.attackThing();
}

} // namespace iron
