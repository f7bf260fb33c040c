/*
 * Starts a stage from its StageLayout, runs its camera and traps frame by frame, and clears it
 * away at the end. begin() serves both a fresh start and a return from a pause, told apart by
 * isInit_. end() clears that flag unless it was called for a pause only.
 */
#include "game/stage/stage_world.h"

#include "game/controls/attack_button.h"
#include "game/controls/direction_button.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/enemy/dungeon_rules.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "game/stage/enemy_appear_point.h"
#include "game/stage/level_manager.h"
#include "game/stage/view_controller.h"

namespace iron {

Ptr<BaseWorld> StageWorld::forKey(std::string_view worldKey) {
    const StageLayout* layout = findStage(&StageLayout::world, worldKey);
    if (!layout || layout->world == Consts::PK_WORLD)
        return nullptr;
    const auto current = std::dynamic_pointer_cast<StageWorld>(ChangeWorld::currentWorld);
    // Stages are compared by address, so this relies on findStage() handing out the same
    // StageLayout object for the same key.
    if (current && &current->layout_ == layout && current->isInit_)
        return current;
    return make<StageWorld>(*layout);
}

StageWorld::StageWorld(const StageLayout& layout) : layout_(layout) {
    name = layout.world;
    levelIndex = layout.levelIndex;
    if (layout.isDungeon())
        Consts::selectDifficult = 2;
}

void StageWorld::begin() {
    if (!std::exchange(isInit_, true))
        setUp();
    resetPads();
}

void StageWorld::setUp() {
    if (layout_.world == Consts::LEVEL_FB2_WORLD)
        ++Consts::hero->data.levelTotalTime.at(stage_number::kSecondDungeon - 1).at(1);
    if (layout_.world == Consts::LEVEL_FB5_WORLD)
        traps_.emplace();
    ViewController::rewind(*this);
    BaseWorld::begin();
    _enemies.clear();
    maxEnemiesPerScreen = kEnemiesPerScreen;
    isNotShake = true;
    angernum = 0;

    levelManager = &LevelManager::getInstance();
    levelManager->setScene(layout_.scene);
    // The camera's constructor takes ChangeWorld::currentWorld, so this world must already be the
    // current one when begin() runs.
    _viewController = make<ViewController>();
    Consts::hero->moveTo(layout_.heroStart);
    add(Consts::hero);
    head = &HeadBase::getInstance();
    add(*head);
    ProduceEnemy(*this);
    add(DirectionButton::getInstance());
    add(AttackButton::getInstance());
}

void StageWorld::update() {
    // Entities move first, then the camera, then the traps, so that a screen reached in this frame
    // gets its traps in the same frame.
    BaseWorld::update();
    if (!_viewController)
        return;
    if (isNotShake)
        _viewController->moveScreen();
    if (traps_)
        traps_->update(*this, _viewController->getCurrentScreen(), layout_.lift());
}

void StageWorld::end() {
    // On a pause everything stays in place and isInit_ stays true, so the next begin() only resets
    // the pads.
    if (takePauseOnly())
        return;
    isInit_ = false;
    // What is still queued would otherwise be left behind, and meet the player again on a retry.
    updateLists();
    removeAll(true);
    processRemoveList();
    _enemies.clear();
    traps_.reset();
    BaseWorld::end();
}

} // namespace iron
