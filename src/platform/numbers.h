#pragma once

#include <cmath>
#include <limits>
#include <string>

namespace iron {

/// The one way from a real to an integer: truncates toward zero, maps NaN to 0 and saturates.
inline int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= Limits::max()) {
        return Limits::max();
    }
    return value <= Limits::min() ? Limits::min() : static_cast<int>(value);
}

/// Plain decimal notation with the fewest digits that read back to the same value: "3", "0.25".
std::string numberText(double value);

} // namespace iron
