#pragma once

#include <optional>
#include <span>
#include <vector>

namespace iron {

/// One row of a weighted table of rewards.
struct RewardRow {
    int id = 0;
    int count = 0;
    double weight = 0;
};

/// The row that a uniform `draw` in [0, 1) chooses: the first row takes the top of the range, and a draw on
/// a boundary goes to the later row. None when no row has any weight.
std::optional<RewardRow> chooseReward(std::span<const RewardRow> pool, double draw);

/// What the boss chest of a stage number can hold; empty for a stage without a chest.
std::vector<RewardRow> chestPool(int stageNumber);

} // namespace iron
