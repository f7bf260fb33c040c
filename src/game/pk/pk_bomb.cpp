/*
 * Runs each bomb through a cycle of waiting, falling at a random place and hurting whoever its hit
 * box meets. `visible` doubles as the state: hidden while waiting, shown while the clip plays. The
 * timer keeps rising during the blast and returns to zero when the clip completes, which starts
 * the next wait. Once the duel is decided, bombs neither drop nor hurt.
 */
#include "game/pk/pk_bomb.h"

#include "game/controls/direction_button.h"
#include "game/enemy/combat.h"
#include "game/hero/base_hero_entity.h"
#include "game/hero/effect_clip.h"
#include "game/pk/pk_end_entitydo.h"
#include "platform/random.h"

namespace iron {
namespace {

constexpr Rect kBlastArea{50, 500, 200, 130};
constexpr int kWaitFrames = 90;
constexpr int kFirstBlastFrame = 11;
constexpr int kLastBlastFrame = 34;
constexpr double kArenaWidth = 1600;

/// A blast's force, and the least that it takes whatever the defence. The opponent's are drawn.
constexpr int kForceOnPlayer = 300;
constexpr int kLeastOnPlayer = 100;

int between(int lowest, int highest) {
    return lowest + Random::below(highest - lowest + 1);
}

} // namespace

PKBomb::PKBomb()
    : mc_(addChild(makeEffectClip("pkBomb", "sprite 100 实例 1"))),
      hitQuad_(addChild(makeHitBox(kBlastArea))) {
    name = "PKBomb";
    visible = touchable = false;
}

void PKBomb::added() {
    // A random head start keeps bombs that were added together from falling together.
    timer_ = Random::below(kWaitFrames);
}

void PKBomb::update() {
    if (PKEndEntitydo::isDecided() || ++timer_ <= kWaitFrames)
        return;
    if (!visible)
        drop();
    if (mc_->currentFrame() >= kFirstBlastFrame && mc_->currentFrame() <= kLastBlastFrame)
        hitHero();
    if (mc_->isComplete()) {
        visible = false;
        mc_->halt();
        timer_ = 0;
    }
}

void PKBomb::drop() {
    moveTo({Random::next() * kArenaWidth, -60 - DirectionButton::kHeight / 4});
    // The blast tests for hits on every frame from 11 to 34, so this list limits each hero to one
    // hit per drop.
    remHitArr_.clear();
    visible = true;
    mc_->start();
}

void PKBomb::hitHero() {
    for (const auto& player : collideAll("hero", hitQuad_.get(), "collipse"))
        if (remHitArr_.add(player))
            static_cast<BaseHeroEntity&>(*player).beAttack(kForceOnPlayer, kLeastOnPlayer);
    for (const auto& opponent : collideAll("HeroAI", hitQuad_.get(), "collipse")) {
        if (!remHitArr_.add(opponent))
            continue;
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated.
        const int raw = between(200, 399);
        static_cast<BaseHeroEntity&>(*opponent).beAttack(raw, between(50, 149));
    }
}

} // namespace iron
