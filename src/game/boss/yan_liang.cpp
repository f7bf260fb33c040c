/*
 * Sets a boss's stats from one of three tiers and runs his three patterns, each of which first
 * writes its tier's damage to remfixeddam. The ground slash is a separate holder, slash_, that
 * update moves while it is visible, whichever pattern is running. Its hits are limited by the same
 * hits field as theirs.
 */
#include "game/boss/yan_liang.h"

#include "game/enemy/all_enemies.h"
#include "game/enemy/dungeon_rules.h"

namespace iron {
namespace {

constexpr Pose kFlinch{"beattack", {}, Playback::Once};

constexpr BossKind kYanLiang{
    .enemy = {.key = "fuben5ylBoss",
              .group = "fuben3",
              .row = "boss",
              .family = "Level13ylboss",
              .body = {145, 30, 100, 220},
              .run = {"run"},
              .rest = kFlinch,
              .hit = kFlinch,
              .die = {"die"}},
    .barName = "颜良",
};

struct Tier {
    std::string_view key;
    double hp, attack, defense, experience;
    int skyStrike, cleave, groundSlash; ///< The least damage of each pattern.
};

constexpr std::array kTiers{
    Tier{"fuben5ylBoss", 3800, 30, 25, 5000, 30, 20, 15},
    Tier{"fuben51ylBoss", 20000, 200, 70, 15000, 120, 100, 70},
    Tier{"fuben52ylBoss", 50000, 500, 150, 30000, 300, 200, 150},
};

constexpr Rect kSlashBox{140, 150, 230, 170};
constexpr int kSlashFlightFrames = 70;
constexpr int kMostHits = 3;
constexpr int kMostAddedPerHit = 29;

} // namespace

// The holder slash_ must stay declared before slashBox_ and slashPicture_, since members are built
// in that order and both are added to it. Where fifthDungeonTier gives no value, the first tier
// applies.
Enemy52::Enemy52()
    : Boss(kYanLiang), slashBox_(slash_->addChild(makeHitBox(kSlashBox))),
      slashPicture_(slash_->addChild(AllEnemies::getMovie("Level13ylbossattack0sword"))),
      tier_(fifthDungeonTier().value_or(0)) {
    slashPicture_->setScale(1.5);
    centreOn(*slashPicture_, kSlashBox);

    const Tier& tier = kTiers.at(tier_);
    key = tier.key;
    stats.hp = tier.hp;
    stats.attack = tier.attack;
    stats.defense = tier.defense;
    stats.experience = tier.experience;
    stats.downglod = 0;
    // This compares addresses, so tier has to stay a reference into kTiers; a copy would never
    // match.
    if (&tier == &kTiers.back()) {
        stats.downglod = 1;
        stats.glodvalue = 10000;
        stats.counterattack += 0.1;
    }
}

void Enemy52::update() {
    Boss::update();
    if (slash_->visible)
        moveSlash();
}

void Enemy52::removed() {
    // The flight halts its picture only when it runs its full length, so leaving in mid-flight
    // needs it done here.
    slashPicture_->halt();
    Boss::removed();
}

Pattern Enemy52::choosePattern() {
    if (skyStrike_.spend(600))
        return skyStrike();
    return distanceToHero() < 250 ? cleave() : groundSlash();
}

/// The one pattern that a hit cuts short. A slash that has left him travels on regardless.
Pattern Enemy52::groundSlash() {
    remfixeddam = kTiers.at(tier_).groundSlash;
    auto step = [this] {
        if (frame() >= 11 && !slash_->visible)
            launchSlash();
    };
    // The current bonus is handed back in so that starting the pattern does not replace it.
    return {.name = "ground slash", .clip = slashClip_, .bonus = bonus, .interruptible = true, .step = step};
}

void Enemy52::launchSlash() {
    slash_->moveTo({x + (facesLeft() ? -200 : 300), y - 68});
    // Copied at launch, so his later turns do not change the course of the flight.
    slash_->scaleX = scaleX;
    slash_->visible = true;
    slashPicture_->start();
    slashFrames_ = 0;
}

void Enemy52::moveSlash() {
    slash_->x -= slash_->scaleX * 10;
    if (++slashFrames_ == kSlashFlightFrames) {
        slash_->visible = false;
        slashPicture_->halt();
    }
    // One test in five frames gives 14 in a flight of 70, the last on the very frame that hides
    // the slash, and at most three hits.
    if (slashFrames_ % 5 == 0 && hits < kMostHits && touchesHero(*slashBox_)) {
        bonus = randomUpTo(kMostAddedPerHit);
        hit();
    }
}

Pattern Enemy52::cleave() {
    remfixeddam = kTiers.at(tier_).cleave;
    auto step = [this, shove = Slide(50, 5)]() mutable {
        startOnce(*cleaveEffect_);
        // Read before this frame's hit, so a cleave that lands starts to shove on the following
        // frame.
        if (hits > 0)
            shoveHero(forward() * shove.step());
        if (frame() >= 9 && canHit(kMostHits)) {
            bonus = randomUpTo(kMostAddedPerHit);
            hit();
        }
    };
    return {
        .name = "cleave", .clip = cleaveClip_, .box = Rect{-110, 0, 370, 170}, .bonus = bonus, .step = step};
}

/// He leaps out of sight, follows the hero and comes down on him.
Pattern Enemy52::skyStrike() {
    remfixeddam = kTiers.at(tier_).skyStrike;
    auto step = [this, cadence = Cadence(5)]() mutable {
        startOnce(*skyEffect_);
        if (!skyClip_->isComplete()) {
            if (frame() >= 41)
                x = heroCentre().x;
            return;
        }
        // The cadence is not advanced until the effect reaches frame 59, and by then x has stopped
        // following the hero.
        if (skyEffect_->currentFrame() >= 59 && cadence.beat() && canHit(kMostHits))
            hitHarder(kMostAddedPerHit);
        if (skyEffect_->isComplete())
            finish();
    };
    return {.name = "sky strike",
            .clip = skyClip_,
            .box = Rect{-60, 0, 460, 260},
            .bonus = bonus,
            .endsItself = true,
            .step = step};
}

} // namespace iron
