/*
 * Turns a string, a style and a box into characters with pen positions, all within the
 * constructor. The text is decoded, cleaned and broken into lines; if the style allows, it is
 * broken again at smaller and smaller sizes until it fits, and place() then aligns the lines and
 * records the characters. Every width comes from advance(), which depends on the present size, so
 * lines broken at one size are of no use at another.
 */
#include "platform/text_layout.h"

#include "platform/asset_manager.h"
#include "platform/font.h"
#include "platform/log.h"
#include "platform/utf8.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr double kLineSpacing = 1.2;
constexpr double kSmallestSize = 6;
constexpr double kSlack = 0.01; // A box made to measure must not wrap its text over a rounding error.

// Visible ASCII, punctuation included, so that "12:30" stays in one piece.
bool isWordCharacter(char32_t code) {
    return code > ' ' && code < 0x7F;
}

/// Chinese breaks anywhere except before closing marks and after opening ones; words and numbers stay whole.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U"，。！？、：；）”》…,.!?:;)%";
    constexpr std::u32string_view kOpening = U"（“《(";
    return kClosing.find(after) == kClosing.npos && kOpening.find(before) == kOpening.npos &&
           !(isWordCharacter(before) && isWordCharacter(after));
}

template <class Align>
double alignedStart(Align align, double room, double length) {
    // The enum's value is the factor: with a room of 200 and a length of 120, the three alignments
    // start at 0, 40 and 80. A room of 0 means no limit, so there is nothing to align in.
    return room > 0 ? (room - length) * static_cast<int>(align) / 2 : 0;
}

} // namespace

TextLayout::TextLayout(std::string_view content, const TextStyle& textStyle, Size boxSize)
    : text(content), style(textStyle), box(boxSize), size(textStyle.size) {
    if (!style.font.empty()) {
        font = assets().getBitmapFont(style.font);
        // The font stays null then, and the text is measured as if the style had named none.
        if (!font) {
            logError(fmt::format("the font \"{}\" is not loaded", style.font));
        }
    }
    std::u32string all = decodeUtf8(text);
    // Tabs must become spaces before control characters are removed, or the words on either side
    // would join.
    std::ranges::replace(all, U'\t', U' ');
    std::erase_if(all, [](char32_t code) { return code < ' ' && code != '\n'; });

    std::vector<Line> lines = breakLines(all);
    // Gives up at 6 or below, even if the text still sticks out.
    while (style.autoScale && size > kSmallestSize && !fits(lines)) {
        size -= 1;
        lines = breakLines(all);
    }
    place(lines);
}

double TextLayout::advance(char32_t code) const {
    if (!font) {
        return Font::advance(code) * size;
    }
    const auto found = font->glyphs.find(code);
    // A character that the font lacks counts as half the size, so place() leaves a gap for it.
    return found == font->glyphs.end() ? size / 2 : found->second.advance * size / font->size;
}

double TextLayout::widthOf(std::u32string_view line) const {
    double width = 0;
    for (const char32_t code : line) {
        width += advance(code);
    }
    return width;
}

double TextLayout::lineHeight() const {
    return size * (font ? font->lineHeight / font->size : kLineSpacing);
}

std::size_t TextLayout::firstLineLength(std::u32string_view paragraph) const {
    if (!style.wrap || box.width <= 0) {
        return paragraph.size();
    }
    double width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i])) {
            lastBreak = i;
        }
        width += advance(paragraph[i]);
        // The first character passes even if it is wider than the box; a line that took nothing
        // would keep breakLines() looping for ever.
        if (i > 0 && width > box.width + kSlack) {
            // With characters 10 wide and a box of 35, "ab cd" overflows at "c" and breaks before
            // it, leaving "ab " on the line. A word with no break in it is cut where it overflows.
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return paragraph.size();
}

std::vector<TextLayout::Line> TextLayout::breakLines(std::u32string_view all) const {
    std::vector<Line> lines;
    // The end counts as a start too, so empty text gives one empty line and "a\n" gives two.
    // fits() and place() need at least one line, as std::ranges::max must not be given an empty
    // range.
    for (std::size_t start = 0; start <= all.size();) {
        std::u32string_view paragraph = all.substr(start, all.find('\n', start) - start);
        start += paragraph.size() + 1;
        do {
            const std::u32string_view line = paragraph.substr(0, firstLineLength(paragraph));
            lines.push_back({line, widthOf(line)});
            paragraph.remove_prefix(line.size());
        } while (!paragraph.empty());
    }
    return lines;
}

// At size 20 with a spacing of 1.2, three lines need 20 + 2 * 24 = 68 and not 72. A side of 0 sets
// no limit.
bool TextLayout::fits(const std::vector<Line>& lines) const {
    // The space above the first line and below the last may stick out.
    const double height = size + lineHeight() * static_cast<double>(lines.size() - 1);
    const double width = std::ranges::max(lines, {}, &Line::width).width;
    return (box.height <= 0 || height <= box.height + kSlack) &&
           (box.width <= 0 || width <= box.width + kSlack);
}

void TextLayout::place(const std::vector<Line>& lines) {
    bounds.width = std::ranges::max(lines, {}, &Line::width).width;
    bounds.height = lineHeight() * static_cast<double>(lines.size());
    bounds.x = alignedStart(style.hAlign, box.width, bounds.width);
    bounds.y = alignedStart(style.vAlign, box.height, bounds.height);
    Point pen{0, bounds.y};
    for (const Line& line : lines) {
        pen.x = alignedStart(style.hAlign, box.width, line.width);
        for (const char32_t code : line.text) {
            // Spaces are not recorded, and missing characters are logged; both still move the pen.
            if (code != ' ' && font && !font->glyphs.contains(code)) {
                logError(fmt::format("the font \"{}\" has no \"{}\"", style.font, encodeUtf8({&code, 1})));
            } else if (code != ' ') {
                characters.push_back({code, pen});
            }
            pen.x += advance(code);
        }
        pen.y += lineHeight();
    }
}

} // namespace iron
