/*
 * Picks and times this boss's attacks and decides when a hit on him turns into a parry.
 * choosePattern returns a Pattern whose step closure reads the frame count and carries its own
 * state, such as a slide or a fired flag, from call to call. The two final classes differ in their
 * stats and in how often takeHit becomes parry.
 */
#include "game/boss/zhang_liao.h"

#include "game/enemy/homing_blades.h"

namespace iron {
namespace {

constexpr EnemyKind kZhangLiao{.key = "Level7Boss",
                               .group = "level7",
                               .row = "boss",
                               .family = "Level7Boss",
                               .body = {130, 23, 110, 180},
                               .hit = {"BeAttack", {}, Playback::Once}};

} // namespace

Pattern ZhangLiao::choosePattern() {
    if (distanceToHero() >= 200)
        return bladeThrow();
    // The cooldown is asked only within 200 units, so a distant hero never uses it up.
    return heavySlash_.spend(300) ? heavySlash() : dashSlash();
}

Pattern ZhangLiao::dashSlash() {
    auto step = [this, slide = Slide(60, 10)]() mutable {
        if (canHit(1))
            hit();
        // Earlier frames take no step, so the whole slide is still left at frame 9.
        if (frame() >= 9)
            x += forward() * slide.step();
    };
    return {.name = "dash slash", .clip = dashClip_, .box = Rect{0, 23, 150, 180}, .step = step};
}

Pattern ZhangLiao::heavySlash() {
    auto step = [this] {
        if (frame() < 9)
            return;
        startOnce(*heavyEffect_);
        if (canHit(1))
            hit();
    };
    // It comes at the height of his last attack: a little lower once he has dashed.
    return {.name = "heavy slash",
            .clip = heavyClip_,
            .box = Rect{-14, attackquad->y, 200, 170},
            .bonus = 50,
            .step = step};
}

Pattern ZhangLiao::bladeThrow() {
    // Three blades, once, however long the clip dwells at its frame 10 or after.
    auto step = [this, isbullet = false]() mutable {
        if (isbullet || frame() < 10)
            return;
        isbullet = true;
        for (const Point offset : {Point{0, 0}, Point{-80, 60}, Point{0, 120}})
            Enemy21Swordpool::getInstance().getBullet1().launch(Point{x, y} + offset);
    };
    return {.name = "blade throw", .clip = throwClip_, .step = step};
}

void ZhangLiao::parry() {
    // Stays set until EnemyBeAttack finds the clip finished and lifts it.
    setUntouchable(true);
    showClip(parryClip_);
    startClip(*parryEffect_);
}

void ZhangLiao::EnemyBeAttack() {
    if (!currentClip().isComplete())
        return;
    setUntouchable(false);
    stopEffects();
    // Looked at only once the clip is complete, so a stun cannot cut a parry short here.
    if (takeStunRequest())
        return zhanggiddy();
    MosterState(RUN);
    Backtohero();
}

Enemy38::Enemy38() : ZhangLiao({.enemy = kZhangLiao, .barName = "张辽", .restChance = 0.1}) {}

void Enemy38::takeHit() {
    if (!chance(0.2))
        return ZhangLiao::takeHit();
    showDamageNumber();
    parry();
}

Enemy22::Enemy22() : ZhangLiao({.enemy = kZhangLiao, .restChance = 0.2}) {
    // The base constructor has finished by now: hp is replaced outright, while the next three are
    // shifted from what it set.
    key = "Level13zhangliao";
    stats.hp = 100000;
    stats.experience -= 250;
    stats.counterdown -= 0.02;
    stats.sworddown -= 0.02;
}

void Enemy22::takeHit() {
    if (chance(0.15))
        parry();
    else
        ZhangLiao::takeHit();
}

} // namespace iron
