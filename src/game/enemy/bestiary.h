#pragma once

#include "game/enemy/enemy_manager.h"

namespace iron {

/// A new enemy or boss, ready to enter a world, for a type code of the spawn table. Null for any other code.
Ptr<EnemyManager> makeEnemy(int type);

} // namespace iron
