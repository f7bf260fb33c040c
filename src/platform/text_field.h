#pragma once

#include "platform/node.h"

namespace iron {

struct TextLayout;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    double size = 24;
    Color color = 0xFFFFFF;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    double outline = 0; ///< Width of the edge around each character; bitmap fonts bring their own.
    Color outlineColor = 0x34190F;
    std::string font;      ///< A loaded bitmap font; empty for the game's text font.
    bool wrap = true;      ///< Otherwise lines end only at "\n".
    bool autoScale = true; ///< Shrinks the text until it fits the field.

    bool operator==(const TextStyle&) const = default;
};

/// Text in a box. A line is 1.2 times the size high. The node's bounds are the box, whatever it holds.
class TextField : public Node {
public:
    TextField(double width, double height, std::string content = {}, TextStyle textStyle = {});
    ~TextField() override;

    std::string text;
    TextStyle style;

    /// These resize the box rather than scale the text.
    void setWidth(double value) override { box_.width = value; }
    void setHeight(double value) override { box_.height = value; }
    /// Where the text lies in the box.
    Rect textBounds() const;

    Rect boundsUnder(const Matrix& matrix) const override;
    void draw(Painter& painter, const Matrix& toScreen, double opacity) override;

private:
    const TextLayout& layout() const;

    Size box_;
    mutable std::unique_ptr<TextLayout> layout_;
};

/// The room that a text takes in a style, wrapped at `maxWidth` if that is above 0.
Size measureText(std::string_view text, const TextStyle& style, double maxWidth = 0);

} // namespace iron
