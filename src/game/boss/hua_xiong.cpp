/*
 * Picks one of four attacks for a boss and supplies each as a Pattern whose step runs frame by
 * frame. Counters such as the cadence live in the step's own captures, so they start afresh with
 * every pattern. Hits go through strikeIf, which raises the bonus for the next one. Enemy40 keeps
 * the attacks and changes only the key, the stats and the sweep's height.
 */
#include "game/boss/hua_xiong.h"

namespace iron {
namespace {

constexpr EnemyKind kHuaXiong{.key = "Level8Boss",
                              .group = "level8",
                              .row = "boss",
                              .family = "Level8Boss",
                              .body = {120, 13, 120, 160},
                              .hit = {"BeAttack", {}, Playback::Once}};

} // namespace

HuaXiong::HuaXiong(std::string_view barName, double sweepHeight)
    : Boss({.enemy = kHuaXiong, .barName = barName}), sweepHeight_(sweepHeight) {}

Pattern HuaXiong::choosePattern() {
    // A ready sky strike outranks distance. The call uses up the wait as it answers, so it may be
    // asked only once per choice.
    if (skyStrike_.spend(600))
        return skyStrike();
    if (distanceToHero() < 150)
        return closeSlash();
    return chance(0.5) ? rush() : sweep();
}

Pattern HuaXiong::closeSlash() {
    return {.name = "close slash",
            .clip = slashClip_,
            .box = Rect{-20, 0, 250, 100},
            .bonus = 100,
            .step = [this] { strikeIf(canHit(1)); }};
}

Pattern HuaXiong::rush() {
    auto step = [this, cadence = Cadence(5), slide = Slide(60, 10)]() mutable {
        strikeIf(cadence.beat() && canHit(3));
        if (frame() >= 18)
            x += forward() * slide.step();
    };
    return {.name = "rush", .clip = rushClip_, .box = Rect{0, 0, 315, 100}, .bonus = 100, .step = step};
}

Pattern HuaXiong::sweep() {
    auto step = [this, cadence = Cadence(5)]() mutable {
        // The cadence advances only on the frame the effect starts and from its frame 10 on, so
        // strikes pause between the two.
        if (frame() >= 2 && (startOnce(*sweepEffect_) || sweepEffect_->currentFrame() >= 10))
            strikeIf(cadence.beat() && canHit(3));
    };
    return {.name = "sweep",
            .clip = sweepClip_,
            .box = Rect{-110, -80, 370, sweepHeight_},
            .bonus = 200,
            .step = step};
}

/// He calls it down with his body clip; the strike itself is in the three effects that follow.
Pattern HuaXiong::skyStrike() {
    auto step = [this, cadence = Cadence(5), closingFrames = 0]() mutable {
        if (skyClip_->isComplete() && !startOnce(*firstSkyEffect_)) {
            // The second effect starts once, so its start also serves as the single cue for the
            // third effect and the attack box. Until then the pattern has no box.
            if (firstSkyEffect_->currentFrame() >= 7 && startOnce(*secondSkyEffect_)) {
                startClip(*thirdSkyEffect_);
                armAttackBox({-130, -80, 550, 260});
            }
            // Ends on the eleventh frame counted since the first effect completed.
            if (firstSkyEffect_->isComplete() && ++closingFrames > 10)
                return finish(0.2);
        }
        strikeIf(cadence.beat() && canHit(5));
    };
    return {.name = "sky strike", .clip = skyClip_, .bonus = 400, .endsItself = true, .step = step};
}

void HuaXiong::strikeIf(bool lands) {
    if (lands)
        hitHarder(29);
}

Enemy40::Enemy40() : HuaXiong({}, 200) {
    key = "Level13huaxiong";
    stats.hp = 100000;
    stats.fixeddamage = 380;
    stats.counterattack = 1;
    stats.downhp = stats.downmp = stats.downglod = 0;
}

} // namespace iron
