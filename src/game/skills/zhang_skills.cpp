/*
 * Runs four cast skills whose effects wait for a given frame of the hero's pose. In each update()
 * a clip without a parent has not started yet, so that branch places and starts it once; later
 * frames go on to hit, move or finish. The two striding skills share slideHero() and travel(),
 * which need the pace that play() stored. The other two stay with the hero's pose and end with
 * their clip.
 */
#include "game/skills/zhang_skills.h"

#include "game/hero/effect_clip.h"
#include "platform/random.h"
#include "tinderbox/tb_effects.h"

namespace iron {
namespace {

using enum HeroActivityConsts;

// The frames of his poses on which the effects appear.
constexpr int kWaveFrame = 15;
constexpr int kThrustFrame = 7;
constexpr int kRoarFrame = 15;
constexpr int kSlashFrame = 27;

constexpr double kWaveSpeed = 3;
constexpr double kThrustSpeed = 35;
constexpr int kSlashKnockback = 30;

} // namespace

bool StridingSkill::play() {
    if (!CastSkill::play())
        return false;
    // Taken once, when the cast has been accepted, so the slide keeps this pace until the next
    // cast.
    const HeroActivityConsts pace = hero.itemData.HeroMove;
    heroMove_ = pace == RUN ? 2 : pace == MOVE ? 1 : 0;
    return true;
}

void StridingSkill::slideHero() {
    // Running covers twice the distance of walking, and a hero who stood still stays where he is.
    hero.advance(hero.data.speed() * heroMove_);
}

void StridingSkill::travel(double speed) {
    // Hits before the completion test, so the clip's last frame still strikes.
    sweep(skillMC.get());
    if (skillMC->isComplete())
        finish();
    x += hero.facing() * speed;
}

SkillLieDi::SkillLieDi(BaseHeroEntity& owner)
    : StridingSkill(owner, SkillSlot::U, SKILL_LIEDI, "Role3_hit6") {}

void SkillLieDi::init() {
    skillMC = makeEffectClip("liedi", "地裂斩");
    skillMC->setScale(1.15);
}

void SkillLieDi::update() {
    // Comes before the pose test, so that the hero also glides during the wind-up.
    slideHero();
    if (!poseReached(kWaveFrame))
        return;
    if (!skillMC->parent()) {
        start(skillMC);
        faceWithHero(hero.body().x - 30, hero.body().right() + 30);
    }
    // Set every frame to follow the hero's height, whereas SkillChuanXin fixes its height once in
    // added().
    y = hero.body().y - 210;
    travel(kWaveSpeed);
}

SkillChuanXin::SkillChuanXin(BaseHeroEntity& owner)
    : StridingSkill(owner, SkillSlot::I, SKILL_CHUANXIN, "Role3_hit6") {}

void SkillChuanXin::init() {
    skillMC = makeEffectClip("chuanxin", "穿心刺");
}

void SkillChuanXin::added() {
    y = hero.body().y + 20;
}

void SkillChuanXin::update() {
    slideHero();
    if (!poseReached(kThrustFrame))
        return;
    if (!skillMC->parent()) {
        start(skillMC);
        faceWithHero(hero.body().x - hero.body().width, hero.body().x);
    }
    travel(kThrustSpeed);
}

SkillShiXue::SkillShiXue(BaseHeroEntity& owner)
    : CastSkill(owner, SkillSlot::O, SKILL_SHIXUE, "Role3_hit7") {}

void SkillShiXue::init() {
    skillMC_ = makeEffectClip("shixue", "嗜血");
}

void SkillShiXue::update() {
    if (!poseReached(kRoarFrame))
        return;
    if (!skillMC_->parent()) {
        start(skillMC_);
        x = hero.body().centre().x - width() / 2;
    }
    if (skillMC_->isComplete())
        finish();
    y = hero.body().bottom() - width() + 60;
}

void SkillShiXue::removed() {
    CastSkill::removed();
    // The buff is switched on as the skill leaves the world, not when the roar starts. This
    // update() calls no sweep(), so the roar itself strikes nobody.
    hero.setBuffDefent(true);
}

SkillShenWu::SkillShenWu(BaseHeroEntity& owner)
    : CastSkill(owner, SkillSlot::L, SKILL_SHENWU, "Role3_hit8") {}

void SkillShenWu::init() {
    skillMC_ = makeEffectClip("shenwu", "神武斩");
}

void SkillShenWu::added() {
    // Fixed when the cast begins, from the side he faces then; the height is set only when the
    // slash starts.
    x = hero.body().x - (hero.itemData.isRihgt ? 140 : 500);
}

void SkillShenWu::update() {
    if (!skillMC_->parent()) {
        // Asked only until the clip starts; after that the slash runs to its end whatever the pose
        // does.
        if (!poseReached(kSlashFrame))
            return;
        start(skillMC_);
        y = hero.body().y + 50;
        TBEffects::shake(15, 100);
    }
    sweep(skillMC_.get());
    if (skillMC_->isComplete())
        finish();
}

Blow SkillShenWu::blow() const {
    Blow slash = CastSkill::blow();
    slash.knockback = kSlashKnockback;
    // The comparison is strict: at 25 per cent a draw of 0.24 stuns and one of 0.25 does not, and
    // at 0 none can.
    slash.stun = Random::next() * 100 < point();
    return slash;
}

} // namespace iron
