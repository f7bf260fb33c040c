#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace iron {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto px, Number auto py)
        : x(static_cast<double>(px)), y(static_cast<double>(py)) {}
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h)
        : width(static_cast<double>(w)), height(static_cast<double>(h)) {}
    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto top, Number auto w, Number auto h)
        : x(static_cast<double>(left)), y(static_cast<double>(top)), width(static_cast<double>(w)),
          height(static_cast<double>(h)) {}

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    /// Rectangles that only touch do not intersect.
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const;
    /// An empty rectangle still counts as the point or line that it is.
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// This mapping followed by `outer`.
    Matrix then(const Matrix& outer) const;
    Matrix inverted() const;
};

} // namespace iron
