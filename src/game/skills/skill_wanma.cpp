/*
 * Plays a full-screen charge as an entity that adds itself to the current world and takes itself
 * out again. play() starts the hero's cast, added() builds the veils and herds, and update() moves
 * them, deals the hits and fades the whole. The clock is the frame of the first herd's clip, not a
 * count of updates. removed() ends the cast and drops the children, so the same object can be
 * played again.
 */
#include "game/skills/skill_wanma.h"

#include "game/assets/sound_manager.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/effect_clip.h"
#include "game/hud/head_base.h"
#include "platform/asset_manager.h"

namespace iron {
namespace {

using enum HeroActivityConsts;

constexpr std::array kPoses{SKILL_LONGNU, SKILL_NUZHAN, SKILL_FENGMO}; ///< By role.
constexpr int kHits = 2;
constexpr int kClipFramesPerHit = 20;
constexpr int kFadeClipFrame = 30;
constexpr double kAttackFactor = 8;
constexpr double kHerdFps = 18;
constexpr double kHerdSpeed = 5;
constexpr double kVeilSpeed = 10;
constexpr double kFadePerFrame = 0.015;
constexpr double kGoneAlpha = 0.3;

struct Herd {
    double scale;
    double shareOffScreen; ///< Of its own width, to the left.
    Point offset;
};

constexpr Herd kHerds[]{{8, 1.0 / 3, {0, -130}}, {9, 1.0 / 3, {-1000, 0}}, {7, 0.5, {0, -80}}};

} // namespace

SkillWanma::SkillWanma(BaseHeroEntity& hero) : hero_(hero) {
    type = "skill";
    touchable = false;
}

void SkillWanma::play() {
    // Still in a world means still running, so a second call must not begin another cast.
    if (world)
        return;
    hero_.beginCast(kPoses[hero_.role().index]);
    SoundManager::play("wanma");
    ChangeWorld::currentWorld->add(*this);
}

void SkillWanma::added() {
    moveTo({HeadBase::getInstance().x, 0});
    alpha = 1;
    timecount_ = 0;

    hitArea_ = add<Quad>(Consts::viewWidth(), Consts::viewHeight());
    // Never drawn; it only gives trample() an area the size of the view to test foes against.
    hitArea_->visible = false;
    fire_ = addVeil("huoimg0000");
    // Starts one view width to the left and drifts right, while the cloud starts at 0 and drifts
    // left. Both are two views wide, so they go on covering the screen as they move.
    fire_->x = -fire_->width() / 2;
    cloud_ = addVeil("yunimg0000");
    for (const Herd& herd : kHerds) {
        const auto horses = addChild(makeEffectClip("bigskill", "mago"));
        horses->fps = kHerdFps;
        // Only the first herd, added while the list is empty, plays once. If it looped, its frame
        // would fall back below kFadeClipFrame and the fade would stall.
        horses->loop = !herds_.empty();
        horses->alpha = 0.6;
        horses->setScale(herd.scale);
        horses->moveTo(herd.offset - Point{horses->width() * herd.shareOffScreen, 0});
        horses->start();
        herds_.push_back(horses);
    }
}

Ptr<Image> SkillWanma::addVeil(std::string_view texture) {
    auto veil = add<Image>(assets().atlas("bigskill")->texture(texture));
    veil->setSize({2 * Consts::viewWidth(), 2 * Consts::viewHeight()});
    veil->alpha = 0.8;
    return veil;
}

void SkillWanma::update() {
    fire_->x += kVeilSpeed;
    cloud_->x -= kVeilSpeed;
    for (const auto& horses : herds_)
        horses->x += kHerdSpeed;

    const int frame = herds_.front()->currentFrame();
    // From 1 down to 0.3 at 0.015 an update, the fade takes about 47 updates.
    if (frame >= kFadeClipFrame)
        alpha -= kFadePerFrame;
    // Not an exact frame: the herd runs on while an overlay pauses the stage.
    if (timecount_ < kHits && frame >= timecount_ * kClipFramesPerHit)
        trample();
    if (alpha <= kGoneAlpha)
        world->remove(*this);
}

void SkillWanma::trample() {
    ++timecount_;
    for (const auto& foe : targetsTouching(hero_, Target::Enemy, *hitArea_))
        if (!isSlain(*foe, Target::Enemy))
            strike(*foe, Target::Enemy, {.force = hero_.data.attack() * kAttackFactor});
}

void SkillWanma::removed() {
    hero_.endCast();
    removeChildren(true);
    // Must be emptied, or the next cast would read its time from an old clip and loop all the new
    // ones.
    herds_.clear();
}

} // namespace iron
