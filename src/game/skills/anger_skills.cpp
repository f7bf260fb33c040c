/*
 * Plays three full-screen anger skills, one for each role. AngerSkill holds what they share:
 * emptying the gauge, fitting the effect to the screen and raising a flag when it is removed. Each
 * skill makes its pictures in init, puts them in their starting state in added, and then steps
 * through its own timer in update until it calls finish. Damage is dealt in waves by calls to
 * sweepAgain at set moments, so timing constants decide when blows land as well as what is seen.
 */
#include "game/skills/anger_skills.h"

#include "game/assets/sound_manager.h"
#include "game/core/consts.h"
#include "game/hero/effect_clip.h"
#include "platform/asset_manager.h"
#include "tinderbox/tb.h"
#include "tinderbox/tb_effects.h"
#include "tinderbox/tb_world.h"

#include <algorithm>

namespace iron {
namespace {

using enum HeroActivityConsts;

/// The size that the full-screen pictures are laid out in.
constexpr Size kCanvas{1024, 768};

namespace dragon {
constexpr int kPictures = 14;
constexpr int kFirstShown = 2;
constexpr int kFramesPerPicture = 5;
constexpr std::array kStrikingPictures{5, 6, 8, 10};
constexpr int kRoarPoseFrame = 15;
constexpr double kTop = 120;
} // namespace dragon

namespace pillar {
constexpr double kTile = 512;
// One tile takes 25 frames to pass, since 512 / 20.48 is 25.
constexpr double kScrollPerFrame = 20.48;
constexpr std::array kStrikeFrames{20, 30, 40};
constexpr int kLastStrikeFrame = kStrikeFrames.back();
constexpr double kBladeOrigin = 30; ///< From the left of his body.
constexpr double kBladeSpeed = 50;
constexpr double kBladeRange = 800;
/// How far from the hero each blade starts; those on the left fly left.
constexpr std::array kBladeStarts{-400, -470, -800, -870, 400, 470, 800, 870};
} // namespace pillar

namespace whirl {
constexpr int kFadeInFrames = 15;
constexpr std::array kWaveFrames{16, 45, 73};
constexpr int kFramesPerBlast = 3;
constexpr int kFadeOutFrame = 100;
constexpr int kFadedFrame = 110;
constexpr int kLastFrame = 115;
} // namespace whirl

/// Blue above, fading to amber below.
Ptr<Container> makeDragonShade() {
    // Each band is one unit square; the whole shade is stretched to the view when the skill is
    // added.
    constexpr int kBands = 64;
    auto shade = make<Container>();
    for (int band = 0; band < kBands; ++band) {
        // Runs from 0 to 255 in whole numbers: the top band is (0, 0, 255) and the bottom one
        // (255, 204, 0).
        const Color amber = 0xFF * band / (kBands - 1);
        shade->add<Quad>(1, 1, TB::getColorRGB(amber, amber * 4 / 5, 0xFF - amber))->y = band;
    }
    shade->alpha = 0.3;
    shade->touchable = false;
    return shade;
}

Ptr<Container> makeBackdropStrip(const TextureAtlas& atlas, std::string_view picture) {
    auto strip = make<Container>();
    // Three tiles make 1536, one tile more than the 1024 of the canvas, which leaves room to
    // scroll.
    for (int tile = 0; tile < 3; ++tile) {
        const auto image = strip->add<Image>(firstFrame(atlas, picture));
        image->setSize({pillar::kTile, kCanvas.height});
        image->x = tile * pillar::kTile;
    }
    return strip;
}

} // namespace

AngerSkill::AngerSkill(BaseHeroEntity& owner, HeroActivityConsts animation, std::string_view sound)
    : CastSkill(owner, SkillSlot::Anger, animation, sound) {}

// The gauge is emptied only after the cast has been accepted, so a refused one costs no anger.
bool AngerSkill::play() {
    if (!CastSkill::play())
        return false;
    hero.data.setCurrentAP(0);
    return true;
}

// The flag is raised here and not at finish, so it is set however the skill comes to its end.
void AngerSkill::removed() {
    CastSkill::removed();
    Consts::bigskillover = true;
}

// The world scrolls by moving itself: at x -300 the screen's left edge lies at 300 in world units.
double AngerSkill::screenLeft() const {
    return -world->x;
}

// Fits the canvas by width: a view 1280 wide gives a scale of 1.25. alpha is put back because
// SkillNuZhan fades itself out.
void AngerSkill::spanScreen() {
    alpha = 1;
    x = screenLeft();
    setScale(Consts::viewWidth() / kCanvas.width);
}

SkillLongNu::SkillLongNu(BaseHeroEntity& owner) : AngerSkill(owner, SKILL_LONGNU, "Role1_hit9_1") {}

void SkillLongNu::init() {
    // Emptied first, so that a repeated init does not append a second set. Picture n is kept at
    // index n - 1.
    skillVector_.clear();
    for (int number = 1; number <= dragon::kPictures; ++number)
        skillVector_.push_back(make<Image>("longnu" + std::to_string(number)));
    myShade_ = makeDragonShade();
}

void SkillLongNu::added() {
    spanScreen();
    y = dragon::kTop;
    // A negative scaleX mirrors the effect about its own x, so it is first moved to the right edge
    // of the screen and then covers it leftwards.
    if (hero.isOpponent()) {
        x += Consts::viewWidth();
        scaleX = -scaleX;
    }
    myShade_->setSize({Consts::viewWidth(), Consts::viewHeight()});
    myShade_->x = screenLeft();
    // Lower than the pictures, so that it tints what is behind them; the clamp covers an effect
    // that is itself at index 0.
    world->addChildAt(myShade_, std::max(world->getChildIndex(*this) - 1, 0));
    // The effect's x is set once, in added, and fits the screen only while the camera stands
    // still.
    holdCamera(true);
    timer_ = 0;
}

void SkillLongNu::update() {
    holdCamera(true); // Another skill may have ended meanwhile and let it go.
    if (poseFrame() == dragon::kRoarPoseFrame)
        SoundManager::play("Role1_hit9_2");
    if (!isPoseOver())
        return;
    hero.visible = false;
    // The timer starts once the pose is over. Its value 1 shows picture 2, 6 shows picture 3, 61
    // shows picture 14, and 66 asks for picture 15, which does not exist and ends the skill.
    if (timer_ == 0)
        SoundManager::play("Role1_hit9_3");
    else if (timer_ % dragon::kFramesPerPicture == 1)
        showPicture(dragon::kFirstShown + timer_ / dragon::kFramesPerPicture);
    ++timer_;
}

void SkillLongNu::showPicture(int number) {
    if (number > dragon::kPictures) {
        finish();
        return;
    }
    // Pictures 5, 6, 8 and 10 come up at timer 16, 21, 31 and 41. The shade is what strikes, so
    // the blow covers the whole view and not just the drawn dragon.
    if (std::ranges::count(dragon::kStrikingPictures, number) > 0) {
        TBEffects::shake(20, 100);
        sweepAgain(*myShade_);
    }
    // Takes the last picture off the screen; skillVector_ keeps hold of it for another cast.
    removeChildren();
    addChild(skillVector_[number - 1]);
}

// Undoes what update did to the camera and the hero, also when the skill is cut short.
void SkillLongNu::removed() {
    AngerSkill::removed();
    myShade_->removeFromParent();
    holdCamera(false);
    hero.visible = true;
}

SkillNuZhan::SkillNuZhan(BaseHeroEntity& owner) : AngerSkill(owner, SKILL_NUZHAN, "Role2_hit9_1") {}

void SkillNuZhan::init() {
    const auto atlas = assets().atlas("nuzhan");
    fireMc_ = makeEffectClip("nuzhan", "火柱");
    fireMc_->loop = true;
    fireMc_->setScale(kCanvas.height / fireMc_->height());
    blastMc_ = makeEffectClip("nuzhan", "火爆发");
    blastMc_->setScale(1.5);
    back0_ = makeBackdropStrip(*atlas, "怒斩背景1");
    back1_ = makeBackdropStrip(*atlas, "怒斩背景2");

    bladeArr_.clear();
    for (const int offset : pillar::kBladeStarts) {
        // Blades alternate in height: those starting at 400 and 800 are 280 tall, those at 470 and
        // 870 are 440.
        const double height = bladeArr_.size() % 2 == 0 ? 280 : 440;
        const auto& blade = bladeArr_.emplace_back(make<Image>(firstFrame(*atlas, "刀刃")));
        blade->setScale(height / blade->height());
        // The sign of scaleX mirrors the picture and also serves as the direction of flight in
        // sweepBlades.
        blade->scaleX *= TB::sign(offset);
    }
}

// The two strips begin a tile apart because they scroll in opposite directions.
void SkillNuZhan::added() {
    spanScreen();
    addChild(back0_)->x = 0;
    back0_->alpha = 0.2;
    addChild(back1_)->x = -pillar::kTile;
    back1_->alpha = 0.05;
    timer_ = 0;
}

void SkillNuZhan::update() {
    scrollBackdrop();
    // The backdrops brighten for about five updates before anything else happens. The timer waits
    // for this and for the hero's pose, so the strike frames count from the end of both.
    if (back0_->alpha < 0.4) {
        back0_->alpha += 0.04;
        back1_->alpha += 0.05;
        return;
    }
    if (!isPoseOver())
        return;

    ++timer_;
    if (std::ranges::count(pillar::kStrikeFrames, timer_) > 0) {
        sweepAgain(*this);
        SoundManager::play(timer_ == pillar::kLastStrikeFrame ? "Role2_hit9_4" : "Role2_hit9_2");
    }

    // In the effect's own units, so that the fire meets the hero on a screen of any width.
    const Rect body = transform().inverted().apply(hero.body());
    // A burst without a parent has not begun yet. It is made visible here because raisePillar
    // hides it when it is over.
    if (!blastMc_->parent()) {
        blastMc_->moveTo({body.x - 100, body.y - 180});
        blastMc_->visible = true;
        start(blastMc_);
    }
    if (blastMc_->visible && blastMc_->isComplete())
        raisePillar({body.x, body.bottom()});
    // The hidden burst marks the next stage. The blades already move in the update that raises the
    // pillar.
    if (!blastMc_->visible)
        sweepBlades(body.x + pillar::kBladeOrigin);

    // After the last strike the whole effect fades in about ten updates and then ends.
    if (timer_ > pillar::kLastStrikeFrame) {
        alpha -= 0.1;
        if (alpha <= 0)
            finish();
    }
}

void SkillNuZhan::scrollBackdrop() {
    // Each strip is one tile wider than the screen, and jumps back before its edge would show.
    back0_->x = std::fmod(back0_->x - pillar::kScrollPerFrame, pillar::kTile);
    // Runs the other way within the same bounds: with back0_ at -100 this one is at -412.
    back1_->x = -pillar::kTile - back0_->x;
}

// Hides the burst, stands the pillar on the hero's feet and sets out the blades. These stay hidden
// until sweepBlades first brings them back to the centre.
void SkillNuZhan::raisePillar(Point feet) {
    blastMc_->visible = false;
    fireMc_->moveTo({feet.x - 90, feet.y - fireMc_->height()});
    start(fireMc_);
    for (std::size_t i = 0; i < bladeArr_.size(); ++i) {
        const auto blade = addChild(bladeArr_[i]);
        blade->visible = false;
        blade->moveTo({feet.x + pillar::kBladeOrigin + pillar::kBladeStarts[i], feet.y - blade->height()});
    }
}

// A blade starting at 400 needs 8 steps of 50 to reach the range of 800, then reappears at the
// centre and takes 16 steps for each further flight. One starting at 800 or 870 returns on its
// first step, so the blades leave in turns.
void SkillNuZhan::sweepBlades(double centre) {
    for (const auto& blade : bladeArr_) {
        blade->x += TB::sign(blade->scaleX) * pillar::kBladeSpeed;
        // Rounded, so that a distance of 799.9999 left by fractional positions still counts as
        // 800.
        if (std::round(std::abs(blade->x - centre)) >= pillar::kBladeRange) {
            blade->x = centre;
            blade->visible = true;
        }
    }
}

SkillFengMo::SkillFengMo(BaseHeroEntity& owner) : AngerSkill(owner, SKILL_FENGMO, "Role3_hit9") {}

void SkillFengMo::init() {
    back_ = makeEffectClip("fengmo", "背景");
    back_->loop = true;
    back_->setSize(kCanvas);
    skillMc_ = makeEffectClip("fengmo", "特效");
    skillMc_->loop = true;
    skillMc_->setSize({830, 520});
    for (auto& blast : blastArr_) {
        blast = makeEffectClip("fengmo", "爆炸");
        blast->setScale(1.2);
        // updateBlast mirrors the clip through scaleX; with this pivot it turns about a point
        // inside it and not about its left edge.
        blast->pivotX = 100;
    }
}

void SkillFengMo::added() {
    spanScreen();
    timer_ = 0;
    back_->alpha = 0;
    start(back_);

    // In the effect's own units, so that the whirl meets the hero on a screen of any width.
    const Rect body = transform().inverted().apply(hero.body());
    for (int i = 0; i < kBlastCount; ++i) {
        const auto blast = addChild(blastArr_[i]);
        blast->visible = false;
        blast->moveTo({170 * i + 100, body.bottom() + 20 - blast->height()});
    }
    skillMc_->visible = false;
    // Placed by its far corner: the right edge 300 beyond the hero's body and the bottom 20 below
    // his feet, level with the blasts.
    skillMc_->moveTo({body.right() + 300 - skillMc_->width(), body.bottom() + 20 - skillMc_->height()});
    start(skillMc_);
}

void SkillFengMo::update() {
    ++timer_;
    // The camera is not held here, unlike in SkillLongNu, so the effect follows the screen in each
    // update.
    x = screenLeft();
    // The backdrop reaches 0.75 at frame 15. Nothing strikes before frame 16, when the first wave
    // begins.
    if (timer_ <= whirl::kFadeInFrames) {
        back_->alpha = timer_ / 20.0;
        return;
    }
    skillMc_->visible = timer_ <= whirl::kFadeOutFrame;
    for (int i = 0; i < kBlastCount; ++i)
        updateBlast(i);
    // One sweep as each wave opens, at frames 16, 45 and 73; the single blasts add only sound,
    // shaking and pictures.
    if (std::ranges::count(whirl::kWaveFrames, timer_) > 0)
        sweepAgain(*this);
    // Falls from 0.6 at frame 101 to 0 at frame 110, and the clamp holds it there until the skill
    // ends at 115.
    if (timer_ > whirl::kFadeOutFrame)
        back_->alpha = std::max(whirl::kFadedFrame - timer_, 0) / 15.0;
    if (timer_ == whirl::kLastFrame)
        finish();
}

void SkillFengMo::updateBlast(int index) {
    Clip& blast = *blastArr_[index];
    // Hiding a finished blast frees it for the next wave, since the loop below passes over one
    // that is visible.
    if (blast.isComplete())
        blast.visible = false;
    for (std::size_t wave = 0; wave < whirl::kWaveFrames.size() && !blast.visible; ++wave) {
        // The second wave runs from right to left.
        const int turn = wave == 1 ? kBlastCount - 1 - index : index;
        // Each blast has a window of three frames: in the first wave index 0 is due in frames 16
        // to 18 and index 2 in frames 22 to 24. Once started it is visible, which keeps it from
        // starting again within its window.
        if ((timer_ - whirl::kWaveFrames[wave]) / whirl::kFramesPerBlast != turn)
            continue;
        // Each later wave turns the blast round, so the second faces against the first and the
        // third faces like the first again.
        if (wave > 0)
            blast.scaleX = -blast.scaleX;
        SoundManager::play("Role3_hit9_1");
        TBEffects::shake(10, 50);
        blast.visible = true;
        blast.start();
    }
}

} // namespace iron
