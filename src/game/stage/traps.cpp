/*
 * Runs the hazards of one dungeon, with the logs that decorate it. TrapSetter::update() puts them
 * into the stage as the camera reaches each screen; from then on spikes and arrows run on their
 * own frame counters. Both test a hit box against the hero and share hurtByTier() for the damage.
 * Arrows are also kept in arrows_, because later screens move them and then take them away.
 */
#include "game/stage/traps.h"

#include "game/core/base_world.h"
#include "game/core/consts.h"
#include "game/enemy/combat.h"
#include "game/enemy/dungeon_rules.h"
#include "game/hero/base_hero_entity.h"
#include "platform/asset_manager.h"

namespace iron {
namespace {

struct TrapDamage {
    double raw;
    int fixed;
};
using DamageByTier = std::array<TrapDamage, 3>;
constexpr DamageByTier kSpikeDamage{{{300, 250}, {600, 400}, {800, 650}}};
constexpr DamageByTier kArrowDamage{{{250, 180}, {500, 320}, {750, 500}}};

constexpr double kSpikeFps = 12;
constexpr int kSpikeRestFrames = 40;
constexpr double kSpikeSpeed = 25;
constexpr double kSpikeLength = 274;
constexpr double kArrowFps = 18;
constexpr int kArrowRestFrames = 50;
constexpr int kArrows = 10;

void hurtByTier(const DamageByTier& damage) {
    // Without a tier no damage is dealt, though the callers still shove the hero or send the arrow
    // back up. Tier 1 picks the second entry, which for spikes is raw 600 and fixed 400.
    if (const auto tier = fifthDungeonTier())
        hurtHero(damage.at(*tier).raw, damage.at(*tier).fixed);
}

Ptr<Clip> trapClip(std::string_view prefix, double fps) {
    auto clip = make<Clip>(assets().atlas("fb5other")->getTextures(prefix), fps);
    clip->loop = false;
    return clip;
}

/// The volleys stand further on in a wider view.
double arrowX(double firstX, int index) {
    // Only the start scales with the view, not the spacing of 50: in a view 1280 wide, 2224
    // becomes 2780 and index 2 stands at 2880.
    return firstX * Consts::viewWidth() / 1024 + 50 * index;
}

} // namespace

fb5wood::fb5wood() {
    touchable = false;
    for (const double logX : {0, 172, 348, 502, 675})
        add<Image>(assets().atlas("fb5other")->texture("wood"))->x = logX;
}

void fb5wood::added() {
    drawBehindHero(*this);
}

SpikeTrap::SpikeTrap(const Kind& kind) : kind_(kind) {
    touchable = false;
    for (Ptr<Clip>& clip : clips_)
        clip = addChild(trapClip(kind.frames, kSpikeFps));
    clips_.back()->moveTo(kind.secondSpike);
    hitQuad_ = addChild(makeHitBox(kind.hitBox));
}

void SpikeTrap::added() {
    startClips();
    drawBehindHero(*this);
}

void SpikeTrap::startClips() {
    for (const Ptr<Clip>& clip : clips_)
        clip->start();
}

void SpikeTrap::update() {
    if (++timer_ > kSpikeRestFrames) {
        timer_ = 0;
        isSweeping_ = true;
        hasHit_ = false;
        startClips();
    }
    if (!isSweeping_)
        return;
    // One axis serves both the hit box and the hero's shove. From 274, steps of 25 bring the tip
    // to -1 on the 11th frame, which ends the sweep; hasHit_ allows one hit per sweep.
    double& tip = (*hitQuad_).*kind_.axis;
    tip -= kSpikeSpeed;
    if (!hasHit_ && touchesHero(*hitQuad_)) {
        hasHit_ = true;
        hurtByTier(kSpikeDamage);
        (*Consts::hero).*kind_.axis -= kind_.shove;
    }
    if (tip < 0) {
        tip = kSpikeLength;
        isSweeping_ = false;
    }
}

fb5stakes::fb5stakes()
    : SpikeTrap({.frames = "stakes00",
                 .secondSpike = {20, 20},
                 .hitBox = {0, kSpikeLength, 33, 240},
                 .axis = &Node::y,
                 .shove = 120}) {}

fb5stakes1::fb5stakes1()
    : SpikeTrap({.frames = "stakes10",
                 .secondSpike = {0, 30},
                 .hitBox = {234, 0, 240, 26},
                 .axis = &Node::x,
                 .shove = 70}) {}

fb5arrow::fb5arrow(Point restPoint)
    : restPoint_(restPoint), clip_(addChild(trapClip("arrow000", kArrowFps))),
      hitQuad_(addChild(makeHitBox({0, 10, 50, 20}))) {
    touchable = false;
    reload();
}

void fb5arrow::added() {
    drawBehindHero(*this);
}

void fb5arrow::update() {
    if (++timer_ <= kArrowRestFrames)
        return;
    if (!isStuck_)
        fly();
    else if (clip_->isComplete())
        reload();
}

void fb5arrow::fly() {
    fallSpeed_ += gravity_;
    x -= xSpeed_;
    y += fallSpeed_;
    rotation = -std::atan2(fallSpeed_, xSpeed_);
    // Looked up before the hero is tested, since rise() lifts the arrow and the ground would then
    // be sought at the wrong height.
    const TBEntity* ground = collide("WALL", hitQuad_.get());
    if (touchesHero(*hitQuad_)) {
        hurtByTier(kArrowDamage);
        rise();
    }
    if (ground) {
        isStuck_ = true;
        y = ground->y;
        clip_->start();
    }
}

// Leaves x, xSpeed_ and gravity_ alone, so after a hit on the hero the next flight starts from the
// x already reached. The cleared timer_ makes the arrow wait another 50 frames.
void fb5arrow::rise() {
    y = restPoint_.y;
    rotation = fallSpeed_ = 0;
    timer_ = 0;
    clip_->halt();
}

void fb5arrow::reload() {
    rise();
    x = restPoint_.x;
    isStuck_ = false;
    xSpeed_ = 35 + randomUpTo(5);
    gravity_ = 5 + randomUpTo(4);
}

void TrapSetter::update(BaseWorld& stage, int screen, double lift) {
    if (screen <= screensSet_)
        return;
    const auto place = [&](const Ptr<TBEntity>& trap, Point at) {
        trap->moveTo({at.x, at.y - lift});
        stage.add(trap);
    };
    // One screen is set per call, so a view that jumps from screen 1 to 3 gets its traps over two
    // frames and no step is skipped.
    switch (++screensSet_) {
    case 2:
        for (int i = 0; i < kArrows; ++i)
            stage.add(arrows_.emplace_back(make<fb5arrow>(Point{arrowX(2224, i), -40})));
        break;
    case 3:
        for (int i = 0; const Ptr<fb5arrow>& arrow : arrows_)
            arrow->relocate(arrowX(3524, i++));
        break;
    case 4:
        for (const Ptr<fb5arrow>& arrow : std::exchange(arrows_, {}))
            stage.remove(arrow, true);
        place(make<fb5wood>(), {3071, 647});
        for (const double spikeX : {5500, 5560, 5440})
            place(make<fb5stakes>(), {spikeX, 260});
        place(make<fb5stakes1>(), {5088, 556});
        break;
    default:
        break;
    }
}

} // namespace iron
