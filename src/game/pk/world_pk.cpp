/*
 * Sets up a duel, runs it and takes it down. prepare and setUp both need the opponent to be in
 * PkConsts already. isInit_ tells a running duel from none: begin builds the arena only when it is
 * false, and end either just pauses, leaving it true, or clears everything including the shared
 * opponent. In between, update moves the camera, keeps the fire in front of the player, feeds both
 * anger gauges and copies the opponent's state to the HUD.
 */
#include "game/pk/world_pk.h"

#include "game/assets/suit_images.h"
#include "game/controls/attack_button.h"
#include "game/controls/direction_button.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "game/hud/head_panel.h"
#include "game/pk/pk_back_fire.h"
#include "game/pk/pk_bomb.h"
#include "game/pk/pk_consts.h"
#include "game/pk/pk_end_entitydo.h"
#include "game/stage/level_manager.h"
#include "game/stage/view_controller.h"

namespace iron {
namespace {

constexpr int kArenaLevelIndex = 14;
constexpr int kBombs = 3;
constexpr double kAngerPerFrame = 0.2;

} // namespace

void WorldPK::prepare() {
    BaseHeroEntity& opponent = *PkConsts::pk1v1Hero;
    CacherBitmapDataForClothes::aiClothes(opponent.role().index);
    opponent.initSkills();
}

// After a mere pause isInit_ is still true, so the duel goes on as it stood and only the pads are
// reset.
void WorldPK::begin() {
    levelIndex = kArenaLevelIndex;
    HeadBase::getInstance().Displaybtn(false);
    if (!std::exchange(isInit_, true))
        setUp();
    resetPads();
}

void WorldPK::setUp() {
    ViewController::rewind(*this);
    BaseWorld::begin();
    levelManager = &LevelManager::getInstance();
    levelManager->setScene(Consts::SCENE_PK);
    _viewController = make<ViewController>();

    PkConsts::pk1v1Hero->moveTo({1400, 300});
    add(PkConsts::pk1v1Hero);
    Consts::hero->moveTo({100, 300});
    add(Consts::hero);
    for (int i = 0; i < kBombs; ++i)
        add(make<PKBomb>());

    fire_ = addChild(makePKBackFire());
    fire_->name = "huo";
    fire_->setSize({270, 90});
    fire_->moveTo({1400, 513});

    // Must be set before addOpponentPanel, which hangs the panel on it.
    head = &HeadBase::getInstance();
    add(*head);
    addOpponentPanel();
    add(DirectionButton::getInstance());
    add(AttackButton::getInstance());
}

void WorldPK::addOpponentPanel() {
    const BaseHeroEntity& opponent = *PkConsts::pk1v1Hero;
    opponentPanel_ = head->addChild(HeadBase::InitOtherhead(opponent.role().index));
    opponentPanel_->moveTo({AttackButton::getInstance().x, -30});
    opponentPanel_->lvltxt->text = std::to_string(opponent.data.level());
}

void WorldPK::update() {
    BaseWorld::update();
    // Once the duel has been taken down, fire_ and opponentPanel_ are null and the opponent is
    // cleared, so nothing below may run.
    if (!isInit_)
        return;
    if (isNotShake)
        _viewController->moveScreen();
    // Cancels the world's scroll: with the world at x -300 the end screen sits at 300 and stays in
    // place in the view.
    if (PKEndEntitydo::isDecided())
        PKEndEntitydo::getInstance().x = -x;

    const int heroDepth = getChildIndex(*Consts::hero);
    if (getChildIndex(*fire_) < heroDepth)
        addChildAt(fire_, heroDepth);
    // Both fighters gain one point of anger in five frames.
    for (HeroData* side : {&Consts::hero->data, &PkConsts::pk1v1Hero->data})
        side->setCurrentAP(side->currentAP() + kAngerPerFrame);
    showOpponent();
}

void WorldPK::showOpponent() {
    const HeroData& data = PkConsts::pk1v1Hero->data;
    opponentPanel_->hp.show(data.currentHP(), data.totalHP());
    opponentPanel_->mp.show(data.currentMP(), data.totalMP());
}

void WorldPK::end() {
    // The order counts: a pause returns before isInit_ is touched. A second call after the real
    // end finds it false and does nothing.
    if (takePauseOnly() || !std::exchange(isInit_, false))
        return;
    head->Displaybtn(true);
    // The panel hangs on the shared HUD, not on this world, so it has to be taken off by hand.
    std::exchange(opponentPanel_, nullptr)->removeFromParent(true);
    std::exchange(fire_, nullptr)->removeFromParent(true);

    // Running effects leave first: they still need the opponent who cast them.
    updateLists();
    removeAll(true);
    processRemoveList();
    // Waits until the removals are done, because departing effects still reach the opponent
    // through it.
    PkConsts::clear();
    CacherBitmapDataForClothes::disposeAI();
    BaseWorld::end();
    placePads();
    // Last, since it gives up the instance that the steps above work on.
    exitInstance();
}

} // namespace iron
