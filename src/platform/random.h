#pragma once

#include <cstdint>

namespace iron {

/// The game's only source of chance, so that a seed replays a run exactly.
class Random {
public:
    /// Uniform in [0, 1).
    static double next();
    /// Uniform in 0 to `count` - 1.
    static int below(int count);
    static void seed(std::uint64_t value);
};

} // namespace iron
