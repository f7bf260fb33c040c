/*
 * Builds three attacks, a blow and two spells, for a boss and his demon form. The forms differ in
 * how near the hero must be for the blow and in what ends a burst's hits. Both spells drive an
 * effect clip alongside the body clip, and the wave also moves its attack box by hand.
 */
#include "game/boss/zhang_jiao.h"

#include "game/enemy/all_enemies.h"

namespace iron {
namespace {

constexpr Rect kBody{130, 53, 65, 166};

constexpr BossKind kZhangJiao{
    .enemy = {.key = "Level3Boss",
              .group = "level3",
              .row = "boss",
              .family = "Level3Boss",
              .body = kBody,
              .rest = {"Run"},
              .hit = {"BeAttack", {}, Playback::Once}},
    .barName = "张角",
};

constexpr BossKind kDemon{
    .enemy = {.key = "Level10Boss",
              .group = "fuben1",
              .row = "boss",
              .family = "Level10zjiao",
              .body = kBody,
              .run = {"run"},
              .rest = {"run"},
              .hit = {"beattack", {}, Playback::Once},
              .die = {"die"}},
    .barName = "张角",
};

constexpr std::string_view kBurstAtlas = "Level3BossAttack3Sword";

} // namespace

ZhangJiao::ZhangJiao(const BossKind& kind)
    : Boss(kind), burst_(addEffect(AllEnemies::getMovieThereAndBack(kBurstAtlas),
                                   AllEnemies::offsetOf(kBurstAtlas), 2, Playback::Once)) {}

Pattern ZhangJiao::blow() {
    auto step = [this] {
        if (canHit(1))
            hit();
    };
    return {.name = "blow", .clip = blowClip_, .box = Rect{0, -70, 170, 350}, .step = step};
}

Pattern ZhangJiao::spell(BurstLimit limit) {
    return chance(0.5) ? burst(limit) : bladeWave();
}

Pattern ZhangJiao::bladeWave() {
    constexpr Rect kStart{110, -250, 125, 500};
    centreOn(*wave_, kStart);
    startClip(*wave_);
    auto step = [this, cadence = Cadence::startingNow(3), box = kStart]() mutable {
        if (cadence.beat() && canHit())
            hitHarder(4);
        if (frame() >= 14) {
            // The box is the step's own copy of kStart and stands at x 90 after the first move, 70
            // after the next. The pattern itself carries no box, so armAttackBox has to follow
            // every change, and the picture with it.
            box.x -= 20;
            armAttackBox(box);
            centreOn(*wave_, box);
        }
    };
    return {.name = "blade wave", .clip = waveClip_, .step = step};
}

Pattern ZhangJiao::burst(BurstLimit limit) {
    startClip(*burst_);
    auto step = [this, limit, cadence = Cadence::startingNow(10), pulses = 0]() mutable {
        if (burstClip_->isComplete() && burst_->isComplete())
            return finish();
        // Under Pulses a beat counts even if it misses, so after the sixth a hero who walks in is
        // spared; under Hits he can still be struck. The order matters, as pulses may grow only on
        // a beat.
        if (cadence.beat() && (limit == BurstLimit::Hits || ++pulses <= 6) && canHit(6))
            hitHarder(4);
    };
    return {.name = "burst",
            .clip = burstClip_,
            .box = Rect{-264, -100, 560, 500},
            .bonus = -20,
            .endsItself = true,
            .step = step};
}

Enemy9::Enemy9() : ZhangJiao(kZhangJiao) {}

Pattern Enemy9::choosePattern() {
    // Near the hero, this gives the blow one time in two and each spell one time in four.
    return distanceToHero() < 200 && chance(0.5) ? blow() : spell(BurstLimit::Pulses);
}

Enemy29::Enemy29() : ZhangJiao(kDemon) {
    scaleForSecondDungeon();
}

Pattern Enemy29::choosePattern() {
    return distanceToHero() < 150 ? blow() : spell(BurstLimit::Hits);
}

} // namespace iron
