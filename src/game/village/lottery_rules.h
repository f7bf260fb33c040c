#pragma once

#include "game/core/consts.h"

#include <functional>

namespace iron {

using LotteryPrizes = std::vector<Consts::LotteryPrize>;

inline constexpr int kWheelSlots = 10;

/// The costs of the day's draw number `n`, counted from 1.
int getneedgold(int n);
int getneedprestige(int level);

/// Ten different rows of the pool. `random` gives numbers in [0, 1).
LotteryPrizes Gettengoods(const std::function<double()>& random);
/// The slot that a random number in [0, 1) wins, by the prizes' weights.
int winningSlot(const LotteryPrizes& prizes, double chance);

/// The highlight's run round the ring: fast for two seconds, then ever slower until it stands on the winner.
class WheelSpin {
public:
    WheelSpin(int from, int winner) : remnum_(from), goodsid_(winner) {}

    /// One frame. True when the highlight has come to rest.
    bool advance();
    int highlight() const { return remnum_; }

private:
    int remnum_;
    int goodsid_;
    int time_ = 0;     ///< Frames spent at the present speed.
    int biansu_ = 60;  ///< Frames that this speed lasts.
    int addspeed_ = 0; ///< Frames skipped between two steps.
    int countnum_ = 0; ///< Frames since the last step.
};

} // namespace iron
