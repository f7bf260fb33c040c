#pragma once

#include <span>

namespace iron {

/// Where a floating text stands: the left of its field and the top of its line.
struct TextSpot {
    double x = 0;
    double top = 0;
};

/// The top at which a new floating text covers none of `others`. A burst of blows or a row of felled foes
/// gives many texts at once, and stacked none of them could be read: the new one climbs a line at a time
/// above the one it would cover, but no more than a few lines, however many still hang there. All rise at
/// one speed, so texts apart stay apart.
double clearTop(TextSpot text, std::span<const TextSpot> others, double width, double lineHeight);

} // namespace iron
