#pragma once

#include <memory>
#include <vector>

namespace iron {

class BaseGoods;

inline constexpr int kLastRewardedPlace = 10000;

/// New items: what that place on the ladder earns each day. Places count from 1.
std::vector<std::shared_ptr<BaseGoods>> dailyRankReward(int place);

} // namespace iron
