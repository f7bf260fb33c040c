#pragma once

#include "platform/bitmap_font.h"
#include "platform/text_field.h"

namespace iron {

/// A text broken into lines and placed in its box.
struct TextLayout {
    struct Character {
        char32_t code;
        Point pen; ///< At the top of its line.
    };

    /// A box side of 0 sets no limit.
    TextLayout(std::string_view content, const TextStyle& textStyle, Size boxSize);

    std::string text;
    TextStyle style;
    Size box;

    Ptr<const BitmapFont> font; ///< Null for the text font.
    double size = 0;            ///< After shrinking to fit.
    std::vector<Character> characters;
    Rect bounds;

private:
    struct Line {
        std::u32string_view text;
        double width;
    };

    double advance(char32_t code) const;
    double widthOf(std::u32string_view line) const;
    double lineHeight() const;
    std::size_t firstLineLength(std::u32string_view paragraph) const;
    std::vector<Line> breakLines(std::u32string_view all) const;
    bool fits(const std::vector<Line>& lines) const;
    void place(const std::vector<Line>& lines);
};

} // namespace iron
