#pragma once

#include "game/bag/hero_screen.h"

namespace iron {

/// The overlay world of the character screen.
class Worldbackpack final : public PanelWorld, public Singleton<Worldbackpack> {
    Ptr<TBEntity> makePanel() override;
};

} // namespace iron
