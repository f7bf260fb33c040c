/*
 * Chooses among three strikes, the close one only when the hero is within 140 and its cooldown is
 * ready. The strikes differ in clip, box, bonus and the moment their effect starts, and share
 * strike for the rest of each frame.
 */
#include "game/boss/wang_yun.h"

namespace iron {
namespace {

constexpr BossKind kWangYun{
    .enemy = {.key = "Level4Boss",
              .group = "level4",
              .row = "boss",
              .family = "Level4Boss",
              .body = {95, 5, 130, 210}},
    .barName = "王允",
    .restChance = 0.2,
};

} // namespace

Enemy11::Enemy11() : Boss(kWangYun) {}

Pattern Enemy11::choosePattern() {
    // Distance comes first, as spend would otherwise use up the wait on a hero out of range.
    if (distanceToHero() < 140 && closeStrike_.spend(stats.visualrange + 300))
        return closeStrike();
    return chance(0.5) ? middleStrike() : longStrike();
}

Pattern Enemy11::longStrike() {
    // The flash follows the swing once it is past frame 12, however the frames fell.
    auto step = [this, isFlashDue = true]() mutable {
        // The flag keeps startClip to one call per pattern; without it the effect would be started
        // again on every frame from 13 on.
        if (isFlashDue && frame() > 12) {
            isFlashDue = false;
            startClip(*longEffect_);
        }
        strike(*longEffect_);
    };
    return {.name = "long strike", .clip = longClip_, .box = Rect{-337, 0, 537, 200}, .step = step};
}

Pattern Enemy11::middleStrike() {
    startClip(*middleEffect_);
    return {.name = "middle strike",
            .clip = middleClip_,
            .box = Rect{-240, 20, 450, 180},
            .bonus = 20,
            .step = [this] { strike(*middleEffect_); }};
}

Pattern Enemy11::closeStrike() {
    startClip(*closeEffect_);
    return {.name = "close strike",
            .clip = closeClip_,
            .box = Rect{-15, -80, 340, 280},
            .bonus = 40,
            .step = [this] { strike(*closeEffect_); }};
}

void Enemy11::strike(Clip& effect) {
    if (effect.isComplete())
        stopClip(effect);
    // The hit opens at frame 11, so the long strike can land before its flash, which waits for
    // frame 13.
    if (frame() >= 11 && canHit(1))
        hitHarder(14);
}

} // namespace iron
