#pragma once

#include "drive/harness.h"

namespace iron::drive {

/// Takes the loading road into a stage ("level1" to "level10", "fb2" to "fb5") and waits for it to begin.
/// The dungeons ignore the mode; only the fifth has tiers. There must be a hero.
void enterStage(Harness& game, const std::string& key, int mode = 2, int tier = 1);

enum class Outcome { Cleared, Defeated, Unfinished };

std::string_view outcomeName(Outcome outcome);

struct FightResult {
    Outcome outcome = Outcome::Unfinished;
    int frames = 0;
};

/// A bot plays the running stage or duel by touches alone, until it has taken the exit, the duel is decided,
/// the hero is defeated, the frames are spent or `stop`, which is asked before every frame, says so.
FightResult fight(Harness& game, int mostFrames, const std::function<bool()>& stop = {});

} // namespace iron::drive
