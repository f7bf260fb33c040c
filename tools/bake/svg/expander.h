#pragma once

#include "bake/svg/scope.h"

namespace iron::bake {

struct Canvas {
    int width = 0, height = 0; ///< In pixels.
    std::string transform;     ///< From the drawing's units to pixels.
    bool showBoxes = false;
    std::string overlay; ///< Plain SVG, in pixels, to lay over the drawing.
};

/// A plain SVG document of the element's children, with every shorthand spelled out.
std::string expand(const Scope& drawing, const Canvas& canvas);

} // namespace iron::bake
