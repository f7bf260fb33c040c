/*
 * Gives the same four patterns to two enemies, which differ in their `Form`: the kind, the clip
 * names, the height of one box and two bonuses. `choosePattern()` tries the three patterns with
 * cool-downs in a fixed order and falls back on the plain strike. Hits go through `strikeIf()`, so
 * the bonus can grow with each, until the next pattern sets its own.
 */
#include "game/boss/diao_chan.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr BossKind kDiaoChan{
    .enemy = {.key = "Level5Boss",
              .group = "level5",
              .row = "boss",
              .family = "Level5Boss",
              .body = {90, 103, 65, 166},
              .rest = {"Run"},
              .hit = {"BeAttack", {}, Playback::Once}},
    .barName = "貂蝉",
};

constexpr BossKind kDemon{
    .enemy = {.key = "Level11diaochan",
              .group = "fuben2",
              .row = "diaochan",
              .family = "Level11dchan",
              .body = {80, 83, 65, 166},
              .run = {"run"},
              .rest = {"run"},
              .hit = {"beattack"},
              .die = {"die"}},
};

} // namespace

Enemy14::Enemy14()
    : DiaoChan({.kind = kDiaoChan,
                .attackWord = "Attack",
                .strongStrikeY = 135,
                .tripleBonus = -100,
                .waveBonus = -80}) {}

Enemy30::Enemy30()
    : DiaoChan(
          {.kind = kDemon, .attackWord = "attack", .strongStrikeY = 85, .tripleBonus = 0, .waveBonus = 0}) {}

DiaoChan::DiaoChan(const Form& form) : Boss(form.kind), form_(form) {}

Ptr<Clip> DiaoChan::addNumberedAttack(int number) {
    // Runs while the clip members are being initialised, so `form_` must stay declared before
    // them.
    return addAttack(fmt::format("{}{}", form_.attackWord, number));
}

Pattern DiaoChan::choosePattern() {
    // The tests run in turn, so a pattern chosen early leaves the cool-downs below it untouched.
    if (sweepingWave_.spend(stats.visualrange + 600))
        return sweepingWave();
    if (tripleStrike_.spend(stats.visualrange + 300))
        return tripleStrike();
    return strongStrike_.spend(stats.visualrange + 180) ? strongStrike() : plainStrike();
}

Pattern DiaoChan::plainStrike() {
    return {.name = "plain strike", .clip = plainClip_, .box = Rect{-140, 100, 280, 150}, .step = [this] {
                strikeIf(canHit(1));
            }};
}

Pattern DiaoChan::strongStrike() {
    return {.name = "strong strike",
            .clip = strongClip_,
            .box = Rect{-110, form_.strongStrikeY, 200, 100},
            .bonus = 20,
            .step = [this] { strikeIf(canHit(1)); }};
}

Pattern DiaoChan::tripleStrike() {
    startClip(*tripleEffect_);
    auto step = [this, cadence = Cadence::startingNow(5)]() mutable {
        // Each hit keeps the raise of the one before: from 0 the three add at most 19, 38 and 57,
        // from -100 at most -80, -60 and -40.
        strikeIf(cadence.beat() && canHit(3));
    };
    return {.name = "triple strike",
            .clip = tripleClip_,
            .box = Rect{-220, 120, 300, 150},
            .bonus = form_.tripleBonus,
            .step = step};
}

/// The wave rises in front of her, and sweeps back through her and on behind.
Pattern DiaoChan::sweepingWave() {
    auto step = [this, box = Rect{-204, -100, 120, 380}, cadence = Cadence::startingNow(3), hasCaught = false,
                 framesAfterClip = 0]() mutable {
        if (waveClip_->isComplete()) {
            // The wave sweeps on for seven frames after the clip is over, and the eighth ends the
            // pattern.
            if (++framesAfterClip == 8)
                return finish();
        } else if (!hasCaught) {
            hasCaught = canHit();
            // The first contact strikes without waiting for a beat, and does so once; a beat
            // further down may land another hit in the same frame.
            strikeIf(hasCaught);
        }
        if (frame() < 24)
            return;
        // The box moves before it is armed and tested, so it is first used at x -161, then at
        // -118.
        box.x += 43;
        armAttackBox(box);
        centreOn(*wave_, box);
        startOnce(*wave_);
        strikeIf(cadence.beat() && canHit());
    };
    return {.name = "sweeping wave",
            .clip = waveClip_,
            .bonus = form_.waveBonus,
            .endsItself = true,
            .step = step};
}

void DiaoChan::strikeIf(bool lands) {
    if (!lands)
        return;
    raiseBonus(20);
    hit();
}

} // namespace iron
