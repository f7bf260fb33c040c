#pragma once

#include "game/hero/base_hero_entity.h"

namespace iron {

/// Makes a new level-1 hero of that role the player's: sets `Consts::hero` and `Consts::role`.
Ptr<BaseHeroEntity> createPlayerHero(int role);

} // namespace iron
