#pragma once

#include "game/core/base_world.h"
#include "platform/singleton.h"

namespace iron {

/// The arena's lobby: signs the player in on the ladder, then shows the lobby panel.
class WorldPKPanel final : public BaseWorld, public Singleton<WorldPKPanel> {
public:
    void begin() override;
    void update() override;
    void end() override;
};

} // namespace iron
