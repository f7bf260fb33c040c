/*
 * Rectangle and affine matrix arithmetic, in which a matrix maps a rectangle to its upright bounds
 * and chains with others from inner to outer.
 */
#include "platform/geometry.h"

namespace iron {

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const double w = std::min(right(), other.right()) - left;
    const double h = std::min(bottom(), other.bottom()) - top;
    // Rectangles that touch give one of zero width or height at the shared edge; only separate
    // ones give the default rectangle.
    return w < 0 || h < 0 ? Rect{} : Rect{left, top, w, h};
}

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::apply(const Rect& rect) const {
    // From the sides rather than the far corners, so that moving a rectangle never changes its size.
    const Point corner = apply(Point{rect.x, rect.y});
    // The two sides as mapped vectors. A negative part moves the corner: with `a` at -1 and width
    // 10, x drops by 10 and the width stays 10.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::then(const Matrix& outer) const {
    const Point origin = outer.apply(Point{tx, ty});
    return {a * outer.a + b * outer.c,
            a * outer.b + b * outer.d,
            c * outer.a + d * outer.c,
            c * outer.b + d * outer.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    // Must not be 0, so a matrix with a zero scale cannot be inverted.
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace iron
