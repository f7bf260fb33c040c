#pragma once

// Shortcuts that set up one encounter in the running stage, for tests and pictures.

#include "drive/harness.h"
#include "game/enemy/enemy_manager.h"

namespace iron::drive {

/// Takes every spawn point and enemy out of the stage, and lets the hero land.
void emptyStage(Harness& game);

/// Stands an enemy of the stage's roster on the ground, so far to the right of the hero and facing him.
Ptr<EnemyManager> release(Harness& game, int type, double distance);

/// Puts the hero on the ground with the centre of his body at that x.
void standHeroAt(double centreX);

} // namespace iron::drive
