#pragma once

#include "platform/texture.h"

#include <unordered_map>

namespace iron {

/// Characters drawn as pictures. All measures are design units at the font's own size.
struct BitmapFont {
    struct Glyph {
        Ptr<Texture> texture;
        Point offset; ///< From the pen, at the top of the line.
        double advance = 0;
    };

    double size = 1;
    double lineHeight = 1;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace iron
