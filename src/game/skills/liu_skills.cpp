/*
 * Four casts: a dash, an aura, a heal and a group of bolts. The dash and the aura end with their
 * clip, the heal with the hero's pose, and the bolts when the first of them has played out. The
 * dash and the bolts hit through sweep() in update(), while the heal does its work in play() and
 * the aura in removed().
 */
#include "game/skills/liu_skills.h"

#include "game/assets/sound_manager.h"
#include "game/core/change_world.h"
#include "game/hero/effect_clip.h"
#include "platform/numbers.h"
#include "tinderbox/tb_effects.h"

namespace iron {
namespace {

using enum HeroActivityConsts;

constexpr int kDashFirstFrame = 2;
constexpr double kHealRisePerFrame = 3;

struct Bolt {
    double scaleX;
    double scaleY;
    double x;
    double sink; ///< How far below the first bolt's foot it ends.
};

constexpr Bolt kBolts[]{{1, 1, 0, 0},    {1.8, 2.256, -35, 10}, {1.39, 1.39, 80, 5}, {2.85, 2.387, -240, 15},
                        {1, 1, -160, 0}, {1.88, 1.7, -300, 8}};

} // namespace

SkillCiSha::SkillCiSha(BaseHeroEntity& owner) : CastSkill(owner, SkillSlot::U, SKILL_CISHA, "Role1_hit5") {}

void SkillCiSha::init() {
    skillMC_ = makeEffectClip("cisha", "Role1Hit6");
    // Spreads the clip's width over its frames, less 2: 420 units in 10 frames give a dash of 40 a
    // frame.
    speed_ = skillMC_->width() / skillMC_->numFrames() - 2;
}

void SkillCiSha::added() {
    start(skillMC_);
    faceWithHero(hero.body().x, hero.body().right());
    y = hero.body().y - 10;
}

void SkillCiSha::update() {
    sweep(hero.weapon());
    y = hero.body().y - 10;
    if (skillMC_->isComplete())
        finish();
    if (skillMC_->currentFrame() >= kDashFirstFrame)
        hero.advance(speed_);
}

SkillShenJia::SkillShenJia(BaseHeroEntity& owner)
    : CastSkill(owner, SkillSlot::I, SKILL_SHENJIA, "Role1_hit7") {}

void SkillShenJia::init() {
    skillMC_ = makeEffectClip("shenjia", "body");
}

void SkillShenJia::added() {
    start(skillMC_);
    // The clip has to be in the effect by now, since width() measures the children. He keeps his
    // place in x, so this is set once; only y is renewed each frame.
    x = hero.body().centre().x - width() / 2;
    followHero();
}

void SkillShenJia::update() {
    if (skillMC_->isComplete())
        finish();
    followHero();
}

void SkillShenJia::followHero() {
    y = hero.body().bottom() - width() - 50;
}

// The buff begins when the aura leaves, and that includes a world that ends under it.
void SkillShenJia::removed() {
    CastSkill::removed();
    hero.setBuffDefent(true);
}

SkillHuiFu::SkillHuiFu(BaseHeroEntity& owner)
    : CastSkill(owner, SkillSlot::O, SKILL_HUIFU, "Role1_hit6"),
      pointText_(make<TextField>(0, 40, "", TextStyle{.size = 30, .color = 0x00FF00, .outline = 3})) {}

bool SkillHuiFu::play() {
    // A refused cast must neither heal nor touch the text of one that is still running.
    if (!CastSkill::play())
        return false;
    // A point() of 200 and a bonus of 50 ask for 250 HP. The text shows that sum, whatever was
    // missing.
    const double amount = point() + hero.data.addHealthSkillPoint;
    hero.data.setCurrentHP(hero.data.currentHP() + amount);
    pointText_->text = numberText(amount);
    addChild(pointText_)->setWidth(hero.body().width);
    moveTo({hero.body().x, hero.body().y});
    return true;
}

void SkillHuiFu::update() {
    y -= kHealRisePerFrame;
    if (isPoseOver())
        finish();
}

SkillLeiCi::SkillLeiCi(BaseHeroEntity& owner) : CastSkill(owner, SkillSlot::L, SKILL_LEICI, {}) {}

void SkillLeiCi::init() {
    // Keeps a second init() from doubling the bolts.
    bolts_.clear();
    for (const Bolt& bolt : kBolts) {
        const auto& clip = bolts_.emplace_back(makeEffectClip("leici", "雷效果 实例 1"));
        const double foot = clip->height();
        clip->scaleX = bolt.scaleX;
        clip->scaleY = bolt.scaleY;
        // Sets the scaled bolt's foot level with the unscaled one, plus its sink: a height of 100
        // scaled by 2.256 is 225.6, so y is 100 - 225.6 + 10 = -115.6 and the foot lies at 110.
        clip->moveTo({bolt.x, foot - clip->height() + bolt.sink});
    }
}

bool SkillLeiCi::play() {
    if (!CastSkill::play())
        return false;
    // The camera holds from the cast itself, before the effect joins the world at the end of the frame.
    ChangeWorld::currentWorld->isNotShake = false;
    return true;
}

void SkillLeiCi::added() {
    moveTo({hero.body().centre().x, hero.body().y - 30});
    holdCamera(true);
}

void SkillLeiCi::update() {
    // Having children is the sign that the bolts have struck. removed() empties the effect, so
    // each cast starts in the other branch, and the first sweep comes a frame after the bolts
    // appear.
    if (numChildren() > 0) {
        sweep(this);
        if (bolts_.front()->isComplete())
            finish();
    } else if (isPoseOver()) {
        SoundManager::play("Role1_hit8");
        for (const auto& bolt : bolts_)
            start(bolt);
        TBEffects::shake(20, 100);
    }
}

void SkillLeiCi::removed() {
    CastSkill::removed();
    // Reaches the camera through world, which must still be set when removed() runs.
    holdCamera(false);
}

} // namespace iron
