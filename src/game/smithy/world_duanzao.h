#pragma once

#include "game/bag/hero_screen.h"

namespace iron {

/// The overlay world of the smithy.
class WorldDuanzao final : public PanelWorld, public Singleton<WorldDuanzao> {
    Ptr<TBEntity> makePanel() override;
};

} // namespace iron
