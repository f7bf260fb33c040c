/*
 * Holds the longer bodies of TB: the request for a world switch, and geometry and colour
 * arithmetic that keeps no state. setWorld only records the wish in pending_; TBEngine carries it
 * out later. The angle functions share one convention, so a result of angle can go straight into
 * angleXY.
 */
#include "tinderbox/tb.h"

#include "platform/random.h"

#include <array>

namespace iron {
namespace {

/// The distance between two spans on one axis; 0 where they meet.
double gap(double start1, double end1, double start2, double end2) {
    return std::max({start1 - end2, start2 - end1, 0.0});
}

} // namespace

// A null world is ignored. Asking for the running world does not take back an earlier request for
// another one.
void TB::setWorld(Ptr<TBWorld> next) {
    if (next && next != world_) {
        // It shows for one more frame, in which a double click must not revive, pay or restart twice.
        world_->touchable = false;
        keepUntilFrameEnd(std::exchange(pending_, std::move(next)));
        switchRequested.emit();
    }
}

double TB::angle(double x1, double y1, double x2, double y2) {
    // DEG is negative because y grows downwards: from (0, 0) to (0, -10) atan2 gives -90 degrees,
    // which becomes 90. A point straight below gives -90 and is lifted to 270.
    const double degrees = std::atan2(y2 - y1, x2 - x1) * DEG;
    return degrees < 0 ? degrees + 360 : degrees;
}

void TB::angleXY(Node& object, double degrees, double length, double x, double y) {
    object.moveTo({std::cos(degrees * RAD) * length + x, std::sin(degrees * RAD) * length + y});
}

void TB::rotateAround(Node& object, const Node& anchor, double degrees, bool relative) {
    if (relative) {
        // Adding the present angle makes the argument a turn; without it the argument is the final
        // direction. The distance to the anchor stays the same either way.
        degrees += angle(anchor.x, anchor.y, object.x, object.y);
    }
    angleXY(object, degrees, distance(anchor.x, anchor.y, object.x, object.y), anchor.x, anchor.y);
}

double TB::distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

double TB::distanceRects(const Rect& a, const Rect& b) {
    // Gaps of 3 across and 4 down give 5; rectangles that overlap or touch give 0.
    return std::hypot(gap(a.x, a.right(), b.x, b.right()), gap(a.y, a.bottom(), b.y, b.bottom()));
}

double TB::distanceRectPoint(Point point, const Rect& rect) {
    return distanceRects({point.x, point.y, 0, 0}, rect);
}

double TB::clamp(double value, double a, double b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

void TB::clampInRect(Node& object, const Rect& rect, double margin) {
    // If the margins cross, as with a width of 10 and a margin of 8, clamp reorders the limits and
    // keeps the object between 2 and 8.
    object.x = clamp(object.x, rect.x + margin, rect.right() - margin);
    object.y = clamp(object.y, rect.y + margin, rect.bottom() - margin);
}

double TB::scale(double value, double min, double max, double min2, double max2) {
    // Values outside the first range run on beyond the second; min and max must differ, as their
    // difference is the divisor.
    return min2 + (value - min) / (max - min) * (max2 - min2);
}

double TB::scaleClamp(double value, double min, double max, double min2, double max2) {
    return clamp(scale(value, min, max, min2, max2), min2, max2);
}

Color TB::getColorHSV(double h, double s, double v) {
    // Hue counts in turns and is cut to whole degrees: 0.5 gives 180, so sector 3, and at full
    // saturation and value the colour 0x00FFFF.
    const double sixths = toInt(h * 360) / 60.0;
    const double f = sixths - std::floor(sixths);
    const double p = v * (1 - s);
    const double q = v * (1 - f * s);
    const double t = v * (1 - (1 - f) * s);
    const std::array<std::array<double, 3>, 6> sectors{
        {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}}};
    // The second remainder brings negative hues into range: -90 degrees has the floor -2, which
    // becomes 4, the sector of 270.
    const auto [r, g, b] = sectors[(toInt(std::floor(sixths)) % 6 + 6) % 6];
    return getColorRGB(toInt(r * 255), toInt(g * 255), toInt(b * 255));
}

std::size_t TB::randomIndex(std::size_t count) {
    return Random::below(static_cast<int>(count));
}

} // namespace iron
