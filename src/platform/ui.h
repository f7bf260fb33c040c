#pragma once

#include "platform/display.h"

/// One-line building blocks for screens. Each makes a node, adds it to `parent` and returns it. `at` is the
/// top left corner, or the centre if `centred` is set.
namespace iron::ui {

struct LabelOptions {
    std::string text;
    Point at;
    Size box; ///< A width or height of 0 fits the first text; give a text that changes a box.
    double size = 24;
    Color color = 0xFFFFFF;
    HAlign align = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    double outline = 0;
    Color outlineColor = 0x34190F;
    std::string font;
    bool centred = false;
    std::string name;
};

/// Takes no touches.
Ptr<TextField> label(Container& parent, const LabelOptions& options);

struct PictureOptions {
    std::string texture;
    Point at;
    Size size; ///< A width or height of 0 keeps the texture's.
    double scale = 1;
    std::optional<Slices> slices;
    bool centred = false;
    std::string name;
};

Ptr<Image> picture(Container& parent, const PictureOptions& options);

struct ButtonOptions {
    std::string label;
    Point at;
    std::string texture = "btnredsmall0000";
    std::string downTexture;
    double size = 25; ///< Of the label.
    double scale = 1;
    bool centred = false;
    std::string name;
};

/// The handler may close, remove or dispose the screen that the button is on.
Ptr<Button> button(Container& parent, const ButtonOptions& options, std::function<void()> onPress = {});

/// Moves a node so that the centre of its bounds lies at a point of its parent.
void centreAt(Node& node, Point centre);
/// Lines nodes up from left to right with a gap between them, their middles level with `start`.
/// Gives the row's width.
double row(const std::vector<Ptr<Node>>& nodes, Point start, double gap);

/// Cells in reading order.
struct Grid {
    Point at;
    int columns = 1;
    Size step;

    Point cell(int index) const {
        const int row = index / columns;
        return at + Point{index % columns * step.width, row * step.height};
    }
};

/// Puts each node at its cell.
void grid(const std::vector<Ptr<Node>>& nodes, const Grid& cells);

} // namespace iron::ui
