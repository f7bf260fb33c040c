#pragma once

#include "drive/harness.h"

namespace iron::drive {

/// Sets out on the loading road to the arena's lobby, without waiting.
void takeArenaRoad();

/// Takes the loading road to the arena's lobby, and waits for its panel.
void enterLobby(Harness& game);

/// From the lobby: a duel with the hero of that rank record, which costs no challenge. Waits until both
/// heroes stand on the ground.
void startDuel(Harness& game, std::string_view rankRecord);

} // namespace iron::drive
