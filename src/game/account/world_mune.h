#pragma once

#include "game/account/game_save_and_load.h"
#include "game/core/base_world.h"
#include "game/core/consts.h"

namespace iron {

/// The main menu: the world of the start screen.
class WorldMune final : public SceneWorld {
public:
    WorldMune() : SceneWorld(Consts::SCENE_MENU) {}

    void begin() override {
        // The server clock keeps its day: the start screen asks for the time again, and a day of 0 until
        // that answer comes would hand out the village's daily resets at every switch.
        GameSaveAndLoad::getInstance().saveidaddok = false;
        SceneWorld::begin();
    }
};

} // namespace iron
