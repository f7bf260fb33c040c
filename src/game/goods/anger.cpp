/*
 * Runs an anger orb from its appearance to its pickup or loss. It remembers the screen on which it
 * was added, then pulses until the hero touches it, which raises his anger, or until the view
 * moves to another screen. Both ways out go through the world's remove(), and removed() lowers the
 * stage's orb count.
 */
#include "game/goods/anger.h"

#include "game/core/base_world.h"
#include "game/core/consts.h"
#include "game/goods/cacher_goods.h"
#include "game/hero/base_hero_entity.h"
#include "game/stage/view_controller.h"

#include <algorithm>
#include <charconv>

namespace iron {

namespace {

constexpr double kOrbSize = 62;
constexpr double kPulsePerFrame = 0.02;
constexpr double kDimmestAlpha = 0.6;

/// The later the story level, the less an orb is worth.
double angerPerOrb(std::string_view stageKey) {
    // The cut is capped at the key's length, since removing more than a string_view holds is
    // undefined.
    stageKey.remove_prefix(std::min(stageKey.size(), std::string_view("level").size()));
    int level = 0;
    // "level3" gives 100 / 8 = 12.5. When no number can be read, level stays 0 and the orb is
    // worth 20.
    std::from_chars(stageKey.data(), stageKey.data() + stageKey.size(), level);
    return 100.0 / (level + 5);
}

} // namespace

Anger::Anger() : img_(add<Image>(CacherGoods::get("血6"))) {
    name = "angerOrb";
    touchable = false;
    img_->setSize({kOrbSize, kOrbSize});
    img_->alpha = 0.2;
}

void Anger::added() {
    remcurscreen_ = currentScreen();
}

void Anger::update() {
    // Touch is tested before the screen, so an orb reached just as the view changes still pays.
    if (collide("hero", img_.get(), "collipse")) {
        HeroData& profile = Consts::hero->data;
        profile.setCurrentAP(profile.currentAP() + angerPerOrb(Consts::level));
        world->remove(*this, true);
    } else if (currentScreen() != remcurscreen_) {
        world->remove(*this, true);
    } else {
        pulse();
    }
}

void Anger::removed() {
    if (auto* stage = dynamic_cast<BaseWorld*>(world)) {
        stage->angernum = std::max(0, stage->angernum - 1);
    }
}

int Anger::currentScreen() const {
    const auto* stage = dynamic_cast<const BaseWorld*>(world);
    // Without a stage or its view controller the answer is a steady 0, so the orb is not dropped
    // for a change of screen.
    return stage && stage->_viewController ? stage->_viewController->getCurrentScreen() : 0;
}

void Anger::pulse() {
    // Alpha climbs from 0.2 to 1 in about 40 frames, then swings between 1 and 0.6, some 20 frames
    // each way. Reaching 1 enters the other branch, which turns fading on itself and clears it at
    // the dimmest value.
    if (img_->alpha < 1 && !fading_) {
        img_->alpha = std::min(1.0, img_->alpha + kPulsePerFrame);
    } else {
        img_->alpha -= kPulsePerFrame;
        fading_ = img_->alpha > kDimmestAlpha;
    }
}

} // namespace iron
