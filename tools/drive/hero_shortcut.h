#pragma once

#include "drive/harness.h"

namespace iron {
class BaseHeroEntity;
}

namespace iron::drive {

/// Logs in to the first zone past the start screen, and fetches the account's save and tickets. An unused
/// name registers.
void logIn(Harness& game, const std::string& name = "driver",
           const std::string& password = "driver-password");

/// Raises a new hero to that level, with the skills, gear, gold and open stages that a player would have.
void seasonHero(BaseHeroEntity& hero, int level);

/// From any screen: makes that character in the first slot, logging in if need be, and waits until he
/// stands in the village.
void arriveAs(Harness& game, int role, int level);

} // namespace iron::drive
