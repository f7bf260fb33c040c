/*
 * Gives a boss and his demon form a single-hit blow and a longer attack that hits on listed
 * frames. Both longer attacks go through hitOnFrames and differ in their frames, box and effects.
 */
#include "game/boss/zhang_bao.h"

namespace iron {
namespace {

constexpr BossKind kZhangBao{
    .enemy = {.key = "Level2Boss",
              .group = "level2",
              .row = "boss",
              .family = "Level2Boss",
              .body = {50, 0, 80, 155},
              .stars = {-10, -25}},
    .barName = "张宝",
    .restChance = 0.2,
};

constexpr BossKind kDemon{
    .enemy = {.key = "Level10zbao",
              .group = "fuben1",
              .row = "zhangbao",
              .family = "Level10zbao",
              .body = {50, 10, 80, 155},
              .stars = {-10, -30},
              .run = {"run"},
              .rest = {"run", {}, Playback::Still},
              .hit = {"beattack"},
              .die = {"die"}},
};

} // namespace

Pattern ZhangBao::blow(const Ptr<Clip>& clip, double width) {
    auto step = [this] {
        if (canHit(1))
            hitHarder(9);
    };
    return {.name = "blow", .clip = clip, .box = Rect{-53, 0, width, 150}, .step = step};
}

void ZhangBao::hitOnFrames(std::initializer_list<int> frames) {
    // Frames are matched exactly, so one that the clip skips is lost. No limit is passed to canHit
    // here: the list is what bounds the hits.
    if (std::ranges::find(frames, frame()) == frames.end() || !canHit())
        return;
    bonus = randomUpTo(9);
    hit();
}

Enemy5::Enemy5() : ZhangBao(kZhangBao) {}

Pattern Enemy5::choosePattern() {
    // The flurry ignores distance and goes first whenever its wait is over.
    return flurry_.spend(stats.visualrange + 120) ? flurry() : blow(blowClip_, 100);
}

Pattern Enemy5::flurry() {
    auto step = [this] { hitOnFrames({15, 20, 25, 30}); };
    return {.name = "flurry", .clip = flurryClip_, .box = Rect{-50, 0, 150, 150}, .step = step};
}

Enemy28::Enemy28() : ZhangBao(kDemon) {
    scaleForSecondDungeon();
}

Pattern Enemy28::choosePattern() {
    // At 150 or more the wave is certain; nearer, a coin decides.
    return distanceToHero() >= 150 || chance(0.5) ? bladeWave() : blow(blowClip_, 140);
}

Pattern Enemy28::bladeWave() {
    auto step = [this] {
        hitOnFrames({15, 23, 30});
        // This holds on every frame from 16, which startOnce turns into a single start, one frame
        // after the first listed hit.
        if (frame() >= 16) {
            for (const Ptr<Clip>& blade : blades_)
                startOnce(*blade);
        }
    };
    return {.name = "blade wave", .clip = waveClip_, .box = Rect{-309, 0, 618, 150}, .step = step};
}

} // namespace iron
