#pragma once

#include "game/bag/hero_screen.h"

namespace iron {

/// The overlay world of the bag.
class PackagePanel final : public PanelWorld, public Singleton<PackagePanel> {
    Ptr<TBEntity> makePanel() override;
};

} // namespace iron
