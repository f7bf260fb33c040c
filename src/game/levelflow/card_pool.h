#pragma once

#include "game/goods/reward_pool.h"

#include <functional>

namespace iron {

inline constexpr std::size_t kCardCount = 5;

/// The rewards that can be on a card.
const std::vector<RewardRow>& Getfanpaixml();

/// Five different rows by weight. `roll` gives a uniform whole number below its argument. The share of a row
/// that is already on offer goes to the nearest row before it that is not.
std::vector<RewardRow> Getfivegoods(const std::function<int(int)>& roll);

/// Takes out of the offer the row that a uniform `draw` in [0, 1) wins.
RewardRow takePrize(std::vector<RewardRow>& offer, double draw);

} // namespace iron
