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
        GameSaveAndLoad::getInstance().saveidaddok = false;
        SceneWorld::begin();
    }
};

} // namespace iron
