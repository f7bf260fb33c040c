/*
 * Picks a close strike or a dash by distance and, when the one shared cool-down allows, an area
 * attack or a spell of invisibility. The invisibility lives in `alpha`, outside the patterns, so
 * `update()` has to end it.
 */
#include "game/boss/cat_king.h"

namespace iron {
namespace {

constexpr BossKind kCatKing{
    .enemy = {.key = "Level12Boss",
              .group = "level10",
              .row = "boss",
              .family = "Level12boss",
              .body = {120, 23, 80, 200},
              .stars = {-35, -30},
              .run = {"run"},
              .rest = {"rest"},
              .hit = {"beattack", {}, Playback::Once},
              .die = {"die"}},
    .barName = "猫儿王",
};

constexpr int kStealthFrames = 600;
constexpr int kAreaFrames = 150;
constexpr int kMostAddedPerHit = 29;

} // namespace

Enemy37::Enemy37() : Boss(kCatKing) {
    areaEffect_->moveTo({-200, -50});
}

void Enemy37::update() {
    Boss::update();
    // The count rises only while he is unseen and not dying, since the tests before it stop early.
    // He shows again on the 601st such frame, or at once when dying.
    if (alpha == 0 && (isDying() || ++framesUnseen_ > kStealthFrames))
        alpha = 1;
}

Pattern Enemy37::choosePattern() {
    if (!special_.spend(600))
        return distanceToHero() < 100 ? closeStrike() : dash();
    if (!chance(0.3))
        return areaAttack();
    // Already unseen, he dashes instead: another `stealth()` would set the count back to 0 and
    // keep him hidden longer.
    return alpha > 0 ? stealth() : dash();
}

Pattern Enemy37::dash() {
    startClip(*dashEffect_);
    auto step = [this, slide = Slide(60, 10)]() mutable {
        x += forward() * slide.step();
        // Contact may land a hit on each frame, up to four, and the bonus builds up: from 100 to
        // at most 129, 158, 187 and 216.
        if (hits < 4 && touchesHero(*hitimage))
            hitHarder(kMostAddedPerHit);
        if (dashEffect_->isComplete() || dashClip_->isComplete())
            finish();
    };
    return {.name = "dash", .clip = dashClip_, .bonus = 100, .endsItself = true, .step = step};
}

/// Unseen, he walks, strikes and is hit just as before.
Pattern Enemy37::stealth() {
    framesUnseen_ = 0;
    startClip(*stealthEffect_);
    auto step = [this] {
        if (stealthClip_->isComplete())
            alpha = 0;
        if (stealthEffect_->isComplete())
            finish();
    };
    return {.name = "stealth", .clip = stealthClip_, .endsItself = true, .step = step};
}

Pattern Enemy37::closeStrike() {
    auto step = [this] {
        if (canHit(1))
            hitHarder(kMostAddedPerHit);
    };
    return {.name = "close strike",
            .clip = strikeClip_,
            .box = Rect{20, 0, 100, 180},
            .bonus = 300,
            .step = step};
}

Pattern Enemy37::areaAttack() {
    startClip(*areaEffect_);
    auto step = [this, cadence = Cadence(20), frames = 0]() mutable {
        if (++frames == kAreaFrames)
            return finish();
        // The beat is asked first, so that it runs on even while the hero is out of reach.
        if (cadence.beat() && touchesHero(*areaEffect_))
            hitHarder(kMostAddedPerHit);
    };
    return {.name = "area attack", .clip = areaClip_, .bonus = 200, .endsItself = true, .step = step};
}

} // namespace iron
