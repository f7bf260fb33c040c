#pragma once

#include "bake/svg/colour.h"

#include <unordered_map>

namespace iron::bake {

/// The gradients, clip paths and filters of one plain SVG document, each kept once.
class Definitions {
public:
    /// Files `<tag rest`, where `rest` runs from the attributes to the closing tag, and returns its id.
    std::string add(std::string_view tag, const std::string& rest);

    // Each of these returns "url(#id)".
    std::string gradient(std::string_view shorthand, const Scope& scope);
    std::string clipPath(const std::string& geometry);
    std::string blur(double radius);
    std::string glow(double radius, const Colour& colour);

    const std::string& text() const { return text_; }

private:
    std::string filter(const std::string& steps);

    std::unordered_map<std::string, std::string> ids_;
    std::string text_;
};

/// Whether the text is "v(...)", "h(...)", "d(...)" or "r(...)".
bool isGradient(std::string_view text);

} // namespace iron::bake
