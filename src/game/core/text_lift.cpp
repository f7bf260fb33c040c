#include "game/core/text_lift.h"

#include <algorithm>
#include <cmath>

namespace iron {
namespace {

constexpr int kMostLifts = 6;
/// A text lifted above another lies a line above it, give or take the last digit of a double.
constexpr double kRoundingRoom = 0.5;

} // namespace

double clearTop(TextSpot text, std::span<const TextSpot> others, double width, double lineHeight) {
    for (int lift = 0; lift < kMostLifts; ++lift) {
        const auto covered = std::ranges::find_if(others, [&](const TextSpot& other) {
            return std::abs(other.x - text.x) < width &&
                   std::abs(other.top - text.top) < lineHeight - kRoundingRoom;
        });
        if (covered == others.end()) {
            break;
        }
        text.top = covered->top - lineHeight;
    }
    return text.top;
}

} // namespace iron
