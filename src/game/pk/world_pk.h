#pragma once

#include "game/core/base_world.h"
#include "platform/singleton.h"

namespace iron {

/// The arena, in which the player duels `PkConsts::pk1v1Hero`. Every duel runs in a new one.
class WorldPK final : public BaseWorld, public Singleton<WorldPK> {
public:
    /// For the loading screen, once the arena's assets are there: the opponent's suit images and skills.
    /// The arena itself adds its lantern, bombs and foreground fire.
    static void prepare();

    void begin() override;
    void update() override;
    void end() override;
};

} // namespace iron
