#pragma once

#include "bake/svg/scope.h"

namespace iron::bake {

/// Channels from 0 to 1.
struct Colour {
    double red = 0, green = 0, blue = 0, alpha = 1;

    std::string css() const;
};

/// A colour with the two that model it.
struct Tone {
    Colour base, shade, highlight;
};

/// Reads "red", "cloth-", "#c84+/.5", or a base with its shade and highlight apart by spaces.
Tone toneOf(std::string_view text, const Scope& scope);

/// What a fill finally names, if it is a variable that holds a gradient, a pattern or "none".
std::string_view paintBehind(std::string_view text, const Scope& scope);

} // namespace iron::bake
