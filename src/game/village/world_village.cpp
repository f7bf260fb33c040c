/*
 * Runs the village as a world that is set up once and may be entered many times. Each begin
 * applies the daily reset, but setUp runs only while isInit_ is false. An end that is only a pause
 * leaves everything in place, so the next begin finds the village as it was; a real end clears the
 * flag and empties the world.
 */
#include "game/village/world_village.h"

#include "game/account/game_save_and_load.h"
#include "game/bag/stat_summing.h"
#include "game/controls/attack_button.h"
#include "game/controls/direction_button.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "game/net/server_timer_util.h"
#include "game/stage/level_manager.h"
#include "game/stage/view_controller.h"
#include "game/village/new_day.h"
#include "game/village/purchase.h"

namespace iron {
namespace {

constexpr double kHeroStartY = 300;

} // namespace

void WorldVillage::begin() {
    applyDailyReset(Consts::hero->data, Consts::sertimer().Month, Consts::sertimer().Day);
    if (!std::exchange(isInit_, true)) {
        setUp();
    }
}

// The profile is brought up to date first, so that the head display and the save below both take
// in the changes. Purchases are resumed last, when hero and display are in place.
void WorldVillage::setUp() {
    HeroData& profile = Consts::hero->data;
    DoisBuff(profile);
    changePoin(profile);
    checkGetReviveGold(profile, DeviceClock::now());

    // The action pad lies under the scene: there is no fighting here.
    add(AttackButton::getInstance());
    levelManager = &LevelManager::getInstance();
    levelManager->setScene(Consts::SCENE_VILLAGE);
    add(Consts::hero);
    head = &HeadBase::getInstance();
    add(*head);
    DirectionButton& pad = DirectionButton::getInstance();
    add(pad);
    pad.setUserSlider(profile.isyaogan);
    ViewController::rewind(*this);
    resetPads();
    // The hero starts above or below the middle of the direction pad, so the pad must be set up
    // first.
    Consts::hero->moveTo({pad.x + pad.width() / 2, kHeroStartY});

    head->updateLvlText();
    head->updateHpText();
    head->updateMpText();
    head->updateMoneytxt();
    head->updateFuhuotxt();
    GameSaveAndLoad::getInstance().gameSave(Consts::saveIndex);
    resumePurchases();
}

void WorldVillage::end() {
    if (takePauseOnly()) {
        return;
    }
    BaseWorld::end();
    isInit_ = false;
    updateLists();
    removeAll(true);
    processRemoveList();
    exitInstance();
}

} // namespace iron
