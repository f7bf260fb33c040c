/*
 * Builds the attacks of a boss and his demon form. They share thrust, while each has its own sweep
 * over the same kSweepBox, one limited by swings and the other by hits. The random choice between
 * sweep and thrust comes only after the special attack has been ruled out, by cooldown for Enemy3
 * and by distance for Enemy27.
 */
#include "game/boss/zhang_liang.h"

namespace iron {
namespace {

constexpr BossKind kZhangLiang{
    .enemy = {.key = "Level1Boss",
              .group = "level1",
              .row = "boss",
              .family = "Level1Boss",
              .body = {50, 0, 140, 210},
              .stars = {0, -20},
              .hit = {"Beattack"}},
    .barName = "张梁",
    .restChance = 0.2,
};

constexpr BossKind kDemon{
    .enemy = {.key = "Level10zliang",
              .group = "fuben1",
              .row = "zhangliang",
              .family = "Level10zliang",
              .body = {50, 27, 140, 210},
              .stars = {-40, 0},
              .run = {"run"},
              .rest = {"run", {}, Playback::Still},
              .hit = {"beattack"},
              .die = {"die"}},
};

constexpr Rect kSweepBox{-160, 20, 340, 188};
constexpr double kSweepChance = 0.6;

} // namespace

Pattern ZhangLiang::thrust(const Ptr<Clip>& clip, double width, double drag) {
    auto step = [this, slide = Slide(80, drag)]() mutable {
        if (canHit(1))
            hitHarder(10);
        // The hit is tested before the box moves, and slide is not advanced before frame 10, so
        // the jab leaves at full speed however long the windup.
        if (frame() >= 10)
            attackquad->x -= slide.step();
    };
    return {.name = "thrust", .clip = clip, .box = Rect{30, 115, width, 80}, .step = step};
}

Enemy3::Enemy3() : ZhangLiang(kZhangLiang) {}

Pattern Enemy3::choosePattern() {
    // A ready strike is used up by asking, and the next wait is longer with a larger visualrange.
    if (strike_.spend(stats.visualrange + 120))
        return strike();
    return chance(kSweepChance) ? sweep() : thrust(thrustClip_, 60, 18);
}

Pattern Enemy3::sweep() {
    auto step = [this, cadence = Cadence::startingNow(8), swings = 0]() mutable {
        // The swing is counted before canHit is asked, so misses use up the three as well.
        if (!cadence.beat() || ++swings > 3 || !canHit())
            return;
        // The swings are strong and weak by turns.
        bonus = randomUpTo(5) - bonus;
        // From -10, draws of 3, 2 and 4 give bonuses of 13, -11 and 15. The bonus has to be set
        // before the hit, and a miss leaves it alone, so the turns go by hits and not by swings.
        hit();
    };
    return {.name = "sweep", .clip = sweepClip_, .box = kSweepBox, .bonus = -10, .step = step};
}

Pattern Enemy3::strike() {
    auto step = [this] {
        if (canHit(1))
            hitHarder(10);
        if (frame() >= 8)
            startOnce(*blade_);
    };
    return {
        .name = "strike", .clip = strikeClip_, .box = Rect{-100, 20, 250, 180}, .bonus = 20, .step = step};
}

Enemy27::Enemy27() : ZhangLiang(kDemon) {
    scaleForSecondDungeon();
}

Pattern Enemy27::choosePattern() {
    if (distanceToHero() >= 250)
        return bladeWave();
    return chance(kSweepChance) ? sweep() : thrust(thrustClip_, 160, 20);
}

Pattern Enemy27::sweep() {
    auto step = [this, cadence = Cadence::startingNow(8)]() mutable {
        // Up to four hits with no cap on swings, so a hero who comes late can still be struck.
        if (cadence.beat() && canHit(4))
            hitHarder(5);
    };
    return {.name = "sweep", .clip = sweepClip_, .box = kSweepBox, .bonus = 10, .step = step};
}

Pattern Enemy27::bladeWave() {
    auto step = [this] {
        if (frame() >= 7 && canHit(1))
            hitHarder(10);
        if (frame() >= 8) {
            for (const Ptr<Clip>& blade : blades_)
                startOnce(*blade);
        }
    };
    return {
        .name = "blade wave", .clip = waveClip_, .box = Rect{-360, 20, 720, 180}, .bonus = 70, .step = step};
}

} // namespace iron
