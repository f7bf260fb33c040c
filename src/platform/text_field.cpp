/*
 * Draws a string in a box, laying it out only when something has changed. layout() keeps the last
 * result and compares its text, style and box with the present ones, so callers may assign to the
 * public fields without announcing it. draw() then takes one of two ways: pictures from a bitmap
 * font, or glyphs drawn by the painter, with the outline beneath the fill.
 */
#include "platform/text_field.h"

#include "platform/painter.h"
#include "platform/text_layout.h"

namespace iron {
namespace {

/// From the top of a line, as a fraction of the size: this centres Chinese characters in it.
constexpr double kBaseline = 0.96;
/// The font is thin, so its strokes are grown by this fraction of the size.
constexpr double kWeight = 0.016;

void drawPictures(Painter& painter, const TextLayout& layout, const Matrix& toScreen, Tint tint) {
    // The layout may have shrunk the text: a font made at 32 and laid out at 24 has its pictures
    // and offsets scaled by 0.75.
    const double scale = layout.size / layout.font->size;
    for (const auto& [code, pen] : layout.characters) {
        // The layout leaves out characters that the font lacks, so at() finds each of these.
        const auto& [texture, offset, advance] = layout.font->glyphs.at(code);
        const Rect place{pen.x + offset.x * scale, pen.y + offset.y * scale, texture->width() * scale,
                         texture->height() * scale};
        painter.draw(*texture, place, toScreen, tint);
    }
}

void drawGlyphs(Painter& painter, const TextLayout& layout, double edge, const Matrix& toScreen, Tint tint) {
    for (const auto& [code, pen] : layout.characters) {
        painter.drawGlyph(code, layout.size, edge + layout.size * kWeight,
                          pen + Point{0, layout.size * kBaseline}, toScreen, tint);
    }
}

} // namespace

TextField::TextField(double width, double height, std::string content, TextStyle textStyle)
    : text(std::move(content)), style(std::move(textStyle)), box_(width, height) {}

// Defined here because the header only declares TextLayout, and unique_ptr needs the whole type to
// delete it.
TextField::~TextField() = default;

const TextLayout& TextField::layout() const {
    if (!layout_ || layout_->text != text || layout_->style != style || layout_->box != box_) {
        layout_ = std::make_unique<TextLayout>(text, style, box_);
    }
    return *layout_;
}

Rect TextField::textBounds() const {
    return layout().bounds;
}

Rect TextField::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, box_.width, box_.height});
}

void TextField::draw(Painter& painter, const Matrix& toScreen, double opacity) {
    const TextLayout& laidOut = layout();
    if (laidOut.font) {
        drawPictures(painter, laidOut, toScreen, {style.color, opacity});
        return;
    }
    if (style.outline > 0) {
        // Squaring makes the outline fade faster than the fill above it: at an opacity of 0.5 it
        // is drawn at 0.25.
        drawGlyphs(painter, laidOut, style.outline, toScreen, {style.outlineColor, opacity * opacity});
    }
    drawGlyphs(painter, laidOut, 0, toScreen, {style.color, opacity});
}

Size measureText(std::string_view text, const TextStyle& style, double maxWidth) {
    const Rect bounds = TextLayout(text, style, {maxWidth, 0}).bounds;
    return {bounds.width, bounds.height};
}

} // namespace iron
