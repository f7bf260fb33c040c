#pragma once

#include "bake/drawing.h"

namespace iron::bake {

/// A `<font>`: one drawing for each of its characters.
class BitmapFont {
public:
    explicit BitmapFont(const Declaration& declaration);

    const std::vector<Drawing>& glyphs() const { return glyphs_; }
    /// The texture and the ".fnt" file, whose measures are pixels.
    Outputs bake(const std::string& stem, const Cache& cache) const;

private:
    double advance(char32_t code, const Sprite& sprite) const;

    double size_, lineHeight_, cell_, spacing_, density_;
    std::vector<char32_t> codes_;
    std::vector<Drawing> glyphs_;
};

} // namespace iron::bake
