/*
 * Four casts, each placed by added() and then driven by update() one frame at a time. Their clips
 * are built once in init() and serve every cast, so added() has to undo what the last one left
 * behind, such as visible clips and a counter that has run on. Two of them end with the hero's
 * pose, one with its clip and one after a fixed count of frames.
 */
#include "game/skills/guan_skills.h"

#include "game/assets/sound_manager.h"
#include "game/hero/effect_clip.h"

namespace iron {
namespace {

using enum HeroActivityConsts;

constexpr std::array kLaunchFrames{1, 8, 15};
// The last wheel starts at frame 15 and so moves at most 16 times, 320 units, before the cast
// ends.
constexpr int kVolleyFrames = 30;
constexpr double kBulletSpacing = 30;
constexpr double kBulletSpeed = 20;

constexpr int kChargeFirstFrame = 10;

struct Burst {
    Point at;
    double scale;
    int firstFrame;
};

// Entries match bursts_ by index and are not in order of time: the second shows at frame 16, then
// the fourth, the fifth, the third, and the first at 20.
constexpr std::array<Burst, 5> kBursts{
    {{{-130, 0}, 1, 20}, {{-30, 70}, 0.5, 16}, {{0, 0}, 1, 19}, {{100, 30}, 0.8, 17}, {{150, -30}, 1.2, 18}}};

} // namespace

SkillFenghuosha::SkillFenghuosha(BaseHeroEntity& owner) : CastSkill(owner, SkillSlot::U, SKILL_FENGHUO, {}) {}

void SkillFenghuosha::init() {
    for (auto& bullet : bulletArr_)
        bullet = makeEffectClip("guanSkill", "风火杀子弹");
}

void SkillFenghuosha::added() {
    for (int row = 0; const auto& bullet : bulletArr_) {
        bullet->moveTo({0, row++ * kBulletSpacing});
        addChild(bullet)->visible = false;
    }
    // Mirroring turns the effect about its own x, so each facing needs its own origin, 50 units
    // beyond the body on the side behind him.
    faceWithHero(hero.body().x - 50, hero.body().right() + 50);
    y = hero.body().y;
    timerIndex_ = 0;
}

void SkillFenghuosha::update() {
    ++timerIndex_;
    // Hits are tested before launches and moves, so a wheel can first strike in the frame after
    // its launch. One spent on the first kind is hidden by then and is not tried on the second.
    for (const Target kind : kTargets)
        for (const auto& bullet : bulletArr_)
            if (bullet->visible)
                strikeFirstTarget(*bullet, kind);

    for (std::size_t i = 0; i < bulletArr_.size(); ++i) {
        Clip& bullet = *bulletArr_[i];
        if (timerIndex_ == kLaunchFrames[i]) {
            bullet.visible = true;
            bullet.start();
            SoundManager::play("Role2_hit8");
        }
        if (bullet.visible) {
            bullet.visible = !bullet.isComplete();
            bullet.x += kBulletSpeed;
        }
    }
    if (timerIndex_ == kVolleyFrames)
        finish();
}

// Looks at the front target only; if that one is slain, the wheel is not spent.
void SkillFenghuosha::strikeFirstTarget(Clip& bullet, Target kind) {
    const auto targets = targetsTouching(hero, kind, bullet);
    if (targets.empty() || isSlain(*targets.front(), kind))
        return;
    strike(*targets.front(), kind, blow());
    bullet.visible = false;
}

SkillChongci::SkillChongci(BaseHeroEntity& owner)
    : CastSkill(owner, SkillSlot::I, SKILL_CHONGCI, "Role2_hit6") {}

void SkillChongci::init() {
    skillMC_ = makeEffectClip("guanSkill", "冲刺斩");
    skillMC_->setScale(1.5);
    // Spreads the scaled width over the frames of the charge, less 40: 1200 units and 30 frames
    // give 1200 / 20 - 40 = 20 a frame. The scale must be set before, and the clip needs more than
    // 10 frames.
    speed_ = skillMC_->width() / (skillMC_->numFrames() - kChargeFirstFrame) - 40;
}

void SkillChongci::added() {
    start(skillMC_);
    faceWithHero(hero.body().x - 260, hero.body().right() + 260);
    y = hero.body().y - 120;
}

void SkillChongci::update() {
    sweep(hero.weapon());
    // Only y follows him. The slash keeps the x of the cast while he runs through it.
    y = hero.body().y - 120;
    if (skillMC_->isComplete())
        finish();
    if (skillMC_->currentFrame() >= kChargeFirstFrame)
        hero.advance(speed_);
}

SkillWuli::SkillWuli(BaseHeroEntity& owner) : CastSkill(owner, SkillSlot::O, SKILL_WULI, "Role2_hit0") {}

void SkillWuli::update() {
    if (isPoseOver())
        finish();
}

void SkillWuli::removed() {
    CastSkill::removed();
    hero.setBuffDefent(true);
}

SkillFeiFeng::SkillFeiFeng(BaseHeroEntity& owner)
    : CastSkill(owner, SkillSlot::L, SKILL_FEIFENG, "Role2_hit7") {}

void SkillFeiFeng::init() {
    for (std::size_t i = 0; i < bursts_.size(); ++i) {
        bursts_[i] = makeEffectClip("guanSkill", "飞凤炸裂子弹");
        bursts_[i]->moveTo(kBursts[i].at);
        bursts_[i]->setScale(kBursts[i].scale);
    }
}

void SkillFeiFeng::added() {
    for (const auto& burst : bursts_)
        addChild(burst)->visible = false;
    faceWithHero(hero.body().x, hero.body().right());
    y = hero.body().y - 10;
    skillTimerIndex_ = 0;
}

void SkillFeiFeng::update() {
    // Out of play, the count of frames stands still with all the rest.
    if (!hero.isInPlay())
        return;
    y = hero.body().y - 10;
    ++skillTimerIndex_;
    if (isPoseOver())
        finish();
    for (std::size_t i = 0; i < bursts_.size(); ++i) {
        // The count passes each value once, so each clip is started once in a cast.
        if (skillTimerIndex_ == kBursts[i].firstFrame) {
            bursts_[i]->visible = true;
            bursts_[i]->start();
        }
    }
    // The farthest burst sets the whole area off, with those that have yet to show.
    if (bursts_.back()->visible)
        sweep(this);
}

} // namespace iron
