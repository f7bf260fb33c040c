/*
 * Runs the frame clock of a stage, drops anger orbs in easy mode and takes down what a world holds
 * when it ends. SceneWorld adds a scene on begin and skips the teardown when it is merely being
 * covered.
 */
#include "game/core/base_world.h"

#include "game/core/consts.h"
#include "game/goods/anger.h"
#include "game/hud/head_base.h"
#include "game/stage/enemy_appear_point.h"
#include "game/stage/level_manager.h"
#include "platform/random.h"
#include "tinderbox/tb_effects.h"

namespace iron {
namespace {

constexpr int kMostAngerOrbs = 8;
constexpr double kAngerOrbBand = 250; // Down from the HUD.

} // namespace

void BaseWorld::setPauseOnly(bool value) {
    if (&TB::world() == this) {
        isPauseOnly_ = value;
    }
}

void BaseWorld::update() {
    if (levelIndex == 0) {
        return;
    }
    ++gameTimer;
    // Tested once a second, and only while no anger skill runs.
    if (gameTimer % kFramesPerSecond == 0 && angernum < kMostAngerOrbs && Consts::selectDifficult == 1 &&
        Consts::ENEMYXML != 0 && Consts::bigskillover) {
        dropAngerOrb();
    }
}

void BaseWorld::dropAngerOrb() {
    const HeadBase& hud = HeadBase::getInstance();
    const auto orb = make<Anger>();
    orb->x = hud.x + Consts::viewWidth() * Random::next();
    orb->y = hud.y + kAngerOrbBand * Random::next();
    add(orb);
    ++angernum;
}

void BaseWorld::begin() {
    gameTimer = 0;
}

void BaseWorld::end() {
    // A shake that ended after a restart would throw the view back to where the fight was.
    TBEffects::stopShake();
    levelManager = nullptr;
    head = nullptr;
    // The member is empty at once, but the controller lives until the frame is over.
    keepUntilFrameEnd(std::exchange(_viewController, nullptr));
    // The list is detached first, so nothing a removal does to the member can upset the loop.
    for (const Ptr<EnemyAppearPoint>& point : std::exchange(_sendEnemyPoint, {})) {
        point->removeFromParent(true);
    }
}

void SceneWorld::begin() {
    BaseWorld::begin();
    levelManager = &LevelManager::getInstance();
    levelManager->setScene(scene_);
}

void SceneWorld::end() {
    // Reading the flag also clears it, so the end after this one tears everything down.
    if (!takePauseOnly()) {
        BaseWorld::end();
        removeAll(true);
    }
}

} // namespace iron
