#pragma once

#include "platform/device_clock.h"

#include <array>
#include <optional>
#include <string>

namespace iron {

class HeroData;

// Who may enter which stage how often, and what a clear is worth. Stages go by their numbers, as in
// `Consts::ENEMYXML`.

inline constexpr int kLastLevel = 10;
inline constexpr int kLevelPlaysPerDay = 9;
inline constexpr int kDungeonPlaysPerDay = 3;
inline constexpr int kSecondDungeonWaitMs = 360'000;
/// The fifth dungeon's place in the best scores, which its three tiers share.
inline constexpr int kFifthDungeonScore = 15;
/// The hero level that each tier of the fifth dungeon asks for.
inline constexpr std::array<int, 3> kTierLevels{1, 30, 60};

/// Clears today, or entries for the second dungeon. The fifth is not counted.
int playsToday(const HeroData& profile, int stage);
/// Modes 1 and 3 wait for a first clear in mode 1 or 2.
bool extraModesOpen(const HeroData& profile, int level);
/// The best scores of a mode, by the stage world's `levelIndex` - 1.
std::array<int, 21>& bestScores(HeroData& profile, int mode);
/// Opens the next level if this was the furthest.
void unlockNextLevel(HeroData& profile, int levelIndex);

/// The tokens that one run costs: 0 outside the fifth dungeon.
int tokenCost(int stage);
bool hasTokensFor(const HeroData& profile, int stage);
void payTokensFor(HeroData& profile, int stage);
/// Once the second dungeon is beaten and a token found, the fifth stays on the map for good.
bool discoverFifthDungeon(HeroData& profile);

/// Milliseconds until the second dungeon may be entered again. A wait that is over, or unreadable, is
/// forgotten.
std::optional<std::int64_t> secondDungeonWait(HeroData& profile, const DateTime& now);

/// Of the run in `StageCounters`.
int runScore();
int starsFor(int score);

struct Clear {
    int stage = 0;
    int levelIndex = 0;
    int mode = 2;
    int score = 0;
};

/// Counts the day's play, starts the second dungeon's wait and keeps a best score.
void recordClear(HeroData& profile, const Clear& clear, const DateTime& now);

} // namespace iron
