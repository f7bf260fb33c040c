#pragma once

#include "platform/device_clock.h"

namespace iron {

class HeroData;

/// Gives back the day's plays and rewards if the server's date (month from 0) is not the one last seen.
void applyDailyReset(HeroData& profile, int month, int day);

/// Tops the revives up on a new day of the device's clock.
void checkGetReviveGold(HeroData& profile, const DateTime& now);

} // namespace iron
