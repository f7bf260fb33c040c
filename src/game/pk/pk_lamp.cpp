/*
 * Flies a lantern up the arena in a loop of states. changeModel is the one place that switches
 * state, and it shows the clip that belongs to it. The wait while hidden ends in launch; a hit
 * interrupts the rise until its clip is over, and a fall ends in down, which drops the potion and
 * hides the lantern. One that leaves the top unharmed is hidden without a drop.
 */
#include "game/pk/pk_lamp.h"

#include "game/core/consts.h"
#include "game/enemy/combat.h"
#include "game/goods/currencies.h"
#include "game/goods/goods_drop.h"
#include "game/hero/base_hero_entity.h"
#include "game/hero/effect_clip.h"
#include "platform/random.h"

namespace iron {
namespace {

constexpr Rect kBody{0, 0, 100, 110};
constexpr Point kClipCorner{-40, -35}; ///< Its glow and its flames reach beyond its body.
constexpr double kClipFramesPerSecond = 12;
constexpr int kHiddenFrames = 60;
constexpr int kHitsWithstood = 2;
constexpr double kRisePerFrame = 3;
constexpr double kLaunchY = 800;
constexpr double kGoneY = -150;
constexpr double kHealingChance = 0.8;

} // namespace

PKLamp::PKLamp() : rise_(addClip("上升")), hit_(addClip("挨打")), fall_(addClip("死亡")) {
    name = key = "PKLamp";
    hitimage = addChild(makeHitBox(kBody));
}

Ptr<Clip> PKLamp::addClip(std::string_view prefix) {
    auto clip = addChild(makeEffectClip("pkKongming", prefix));
    clip->fps = kClipFramesPerSecond;
    clip->moveTo(kClipCorner);
    return clip;
}

void PKLamp::added() {
    changeModel(Flight::Hidden);
    y = kLaunchY; // Out of every blow's way until its first flight.
    // Must follow changeModel, which zeroes the timer. A start at 30 means a launch on the 31st
    // update instead of the 61st.
    timer_ = Random::below(40);
}

void PKLamp::changeModel(Flight flight) {
    flight_ = flight;
    timer_ = 0;
    visible = flight != Flight::Hidden;
    for (const auto& clip : {rise_, hit_, fall_}) {
        clip->visible = false;
        AnimationClock::remove(*clip);
    }
    if (flight == Flight::Rising) {
        rise_->visible = true;
        AnimationClock::add(*rise_);
    } else if (visible) {
        startClip(flight == Flight::Hit ? *hit_ : *fall_);
    }
}

void PKLamp::update() {
    if (flight_ == Flight::Hidden && ++timer_ > kHiddenFrames)
        launch();
    if (flight_ == Flight::Hit && hit_->isComplete())
        changeModel(Flight::Rising);
    if (flight_ == Flight::Falling && fall_->isComplete())
        down();
    // A lantern launched or recovered in this same update moves at once. Undisturbed, it climbs
    // from 800 to below -150 in 317 frames.
    if (flight_ != Flight::Rising)
        return;
    y -= kRisePerFrame;
    if (y < kGoneY)
        changeModel(Flight::Hidden);
}

void PKLamp::launch() {
    moveTo({100 + Random::next() * 1500, kLaunchY});
    hp = kHitsWithstood;
    changeModel(Flight::Rising);
}

void PKLamp::MosterState(EnemyState, double, bool, std::optional<int>, bool) {
    // Starting from 2, hp goes to 1, 0 and -1, and the third hit brings it down. Hits that land
    // while the hit clip plays do not count.
    if (flight_ == Flight::Rising)
        changeModel(--hp < 0 ? Flight::Falling : Flight::Hit);
}

void PKLamp::down() { // NOLINT(bugprone-virtual-near-miss)
    const HeroData& player = Consts::hero->data;
    const bool heals = chance(kHealingChance);
    // Worth a third of the player's full HP, or of full MP one time in five, whichever fighter
    // struck it down.
    GoodsDrop::drop(make<Potion>(heals, (heals ? player.totalHP() : player.totalMP()) / 3.0), {x + 50, y});
    changeModel(Flight::Hidden);
    y = kLaunchY;
}

} // namespace iron
