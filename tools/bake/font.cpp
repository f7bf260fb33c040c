/*
 * Makes a bitmap font from one small drawing per character. The constructor splits the text into
 * characters; baking renders them, packs them on one texture and writes down their measures.
 * codes_ and glyphs_ grow together, and sprites and packed places follow the same order, so one
 * index stands for one character throughout.
 */
#include "bake/font.h"

#include "bake/atlas.h"
#include "bake/parallel.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>

namespace iron::bake {

BitmapFont::BitmapFont(const Declaration& declaration)
    : size_(declaration.scope.numbers("size", 1, 1)[0]),
      lineHeight_(declaration.scope.number("lineHeight", size_)), cell_(declaration.scope.number("cell", 0)),
      spacing_(declaration.scope.number("spacing", 0)), density_(declaration.density) {
    const std::string chars = declaration.scope.node.attribute("chars").value();
    if (chars.empty() || !g_utf8_validate(chars.c_str(), -1, nullptr)) {
        throw BakeError("a font needs its chars, in UTF-8");
    }
    for (const char* next = chars.c_str(); *next != '\0'; next = g_utf8_next_char(next)) {
        const char32_t code = g_utf8_get_char(next);
        if (std::ranges::count(codes_, code) > 0) {
            continue;
        }
        const std::string character(next, static_cast<const char*>(g_utf8_next_char(next)));
        // Edges and glows may reach half a size beyond the line.
        Drawing& glyph =
            glyphs_.emplace_back(declaration.scope, character, 2 * size_, lineHeight_ + size_, density_);
        // The origin is the top centre of the line. With size 20 and lineHeight 24 the canvas is
        // 40 by 44, and the line takes y 10 to 34.
        glyph.originX = size_;
        glyph.originY = size_ / 2;
        glyph.scope.variables.set("char", character);
        codes_.push_back(code);
    }
}

double BitmapFont::advance(char32_t code, const Sprite& sprite) const {
    constexpr char32_t kLastAscii = 127;
    if (cell_ > 0) {
        return code > kLastAscii ? size_ : cell_;
    }
    // A character that paints nothing, such as a space, still advances by a third of the size.
    // Otherwise 30 pixels at density 2 with spacing 1 give 16 units.
    return sprite.painted().empty() ? size_ / 3 : sprite.bitmap.width / density_ + spacing_;
}

Outputs BitmapFont::bake(const std::string& stem, const Cache& cache) const {
    std::vector<Sprite> sprites(glyphs_.size());
    parallelFor(sprites.size(), [&](std::size_t i) { sprites[i] = glyphs_[i].bake(cache).front(); });
    const Packing packing = pack(sprites);
    if (packing.pages.size() > 1) {
        throw BakeError(stem + " does not fit on one texture");
    }
    const auto pixels = [&](double units) { return toPixels(units, density_); };
    std::string xml = fmt::format("<font>\n  <info size=\"{}\"/>\n  <common lineHeight=\"{}\"/>\n  <chars>\n",
                                  pixels(size_), pixels(lineHeight_));
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const PixelRect& area = packing.places[i].area;
        const double step = advance(codes_[i], sprites[i]);
        // With cells the glyph keeps its place about the middle of the step: size 20, cell 12,
        // density 1 and a sprite at x 16 give 16 + (6 - 20) = 2. Without them its place on the
        // canvas is dropped, and half the spacing goes in front.
        const int left =
            cell_ > 0 ? sprites[i].x + pixels(step / 2 - glyphs_[i].originX) : pixels(spacing_ / 2);
        xml += fmt::format("    <char id=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" xoffset=\"{}\" "
                           "yoffset=\"{}\" xadvance=\"{}\"/>\n",
                           static_cast<unsigned>(codes_[i]), area.x, area.y, area.width, area.height, left,
                           sprites[i].y - pixels(glyphs_[i].originY), pixels(step));
    }
    return {{pngPath(stem, density_), encodePng(packing.pages[0])},
            {stem + ".fnt", xml + "  </chars>\n</font>\n"}};
}

} // namespace iron::bake
