#pragma once

#include "game/enemy/enemy_stat_record.h"

#include <cstddef>
#include <optional>

namespace iron {

/// The values of `Consts::ENEMYXML` beyond the ten story levels.
namespace stage_number {
inline constexpr int kSecondDungeon = 11;
inline constexpr int kThirdDungeon = 12;
inline constexpr int kFourthDungeon = 13;
inline constexpr int kFirstTier = 14; ///< Of the fifth dungeon, like the next two.
inline constexpr int kSecondTier = 15;
inline constexpr int kThirdTier = 16;
} // namespace stage_number

/// The tier of the fifth dungeon that is being played, from 0; none in any other stage.
std::optional<std::size_t> fifthDungeonTier();

/// Gives a common enemy of the fifth dungeon its share of the tier's experience. Only the last tier pays
/// gold.
void payAsFifthDungeon(EnemyStatRecord& stats);

/// The second dungeon grows with the hero: its stats are multiples of this.
int secondDungeonFactor();
/// Makes an enemy of the second dungeon drop gold by the hero's level, plus up to `spread`.
void payAsSecondDungeon(EnemyStatRecord& stats, int spread);

} // namespace iron
