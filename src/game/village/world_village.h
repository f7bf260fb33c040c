#pragma once

#include "game/core/base_world.h"

namespace iron {

/// The hub between stages. Every entry, also from an overlay, looks for a new day.
class WorldVillage final : public BaseWorld, public Singleton<WorldVillage> {
public:
    void begin() override;
    void end() override;

private:
    void setUp();

    bool isInit_ = false;
};

} // namespace iron
