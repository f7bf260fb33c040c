#pragma once

#include <vector>

namespace iron {

/// Where, when and how many enemies of one kind join a stage.
struct SpawnRow {
    double xPos = 0;
    double yPos = 0;
    int delay = 0; ///< Seconds from reaching the screen to the start of the cadence.
    int type = 0;
    double interval = 0;  ///< Seconds between two releases.
    int stopPointIdx = 0; ///< The screen, counted from 0.
    int totalNum = 0;
};

/// The rows of a stage number (`Consts::ENEMYXML`) in table order; none for a number without a block.
std::vector<SpawnRow> spawnRows(int stageNumber);

} // namespace iron
