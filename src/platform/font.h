#pragma once

#include <cstdint>
#include <vector>

namespace iron {

/// How much of each pixel a character covers.
struct GlyphMask {
    int left = 0; ///< From the pen on the baseline.
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// The game's text font.
class Font {
public:
    /// Whether the font's file can be read. Without it no text can be shown.
    static bool available();
    /// How far a character moves the pen, as a fraction of the size; the same at every resolution.
    static double advance(char32_t character);
    /// The character at a size in pixels, grown on all sides by `edge` pixels.
    static GlyphMask render(char32_t character, int pixelSize, double edge);
};

} // namespace iron
