/*
 * Builds labels, pictures and buttons from their options, and arranges nodes that already exist.
 * Each builder adds its node to the parent, sets its size or scale, and places it last, because
 * centring goes by the bounds the node has at that moment. Rows use the same centring, while grids
 * move nodes straight to their cells.
 */
#include "platform/ui.h"

namespace iron::ui {
namespace {

void place(Node& node, Point at, bool centred, const std::string& name) {
    node.name = name;
    node.moveTo(at);
    if (centred) {
        centreAt(node, at);
    }
}

} // namespace

Ptr<TextField> label(Container& parent, const LabelOptions& options) {
    const TextStyle style{.size = options.size,
                          .color = options.color,
                          .hAlign = options.align,
                          .vAlign = options.vAlign,
                          .outline = options.outline,
                          .outlineColor = options.outlineColor,
                          .font = options.font};
    Size box = options.box;
    if (box.width == 0 || box.height == 0) {
        // A width that was given goes into the measuring, and only the sides left at 0 take its
        // result.
        const Size needed = measureText(options.text, style, box.width);
        box = {box.width == 0 ? needed.width : box.width, box.height == 0 ? needed.height : box.height};
    }
    auto field = parent.add<TextField>(box.width, box.height, options.text, style);
    field->touchable = false;
    place(*field, options.at, options.centred, options.name);
    return field;
}

Ptr<Image> picture(Container& parent, const PictureOptions& options) {
    auto image = parent.add<Image>(options.texture);
    image->setScale(options.scale);
    if (options.size.width != 0) {
        image->setWidth(options.size.width);
    }
    if (options.size.height != 0) {
        image->setHeight(options.size.height);
    }
    if (options.slices) {
        image->setSlices(*options.slices);
    }
    place(*image, options.at, options.centred, options.name);
    return image;
}

Ptr<Button> button(Container& parent, const ButtonOptions& options, std::function<void()> onPress) {
    auto made =
        parent.add<Button>(assets().texture(options.texture), options.label,
                           options.downTexture.empty() ? nullptr : assets().texture(options.downTexture));
    made->label().style.size = options.size;
    made->setScale(options.scale);
    place(*made, options.at, options.centred, options.name);
    if (onPress) {
        made->pressed.connect(*made, std::move(onPress));
    }
    return made;
}

void centreAt(Node& node, Point centre) {
    // Shifts by the distance between the two centres, so the node's origin need not be its corner.
    // A node at (10, 10) whose bounds centre on (30, 20) moves to (80, 90) to be centred on (100,
    // 100).
    node.moveTo(Point{node.x, node.y} + centre - node.bounds().centre());
}

double row(const std::vector<Ptr<Node>>& nodes, Point start, double gap) {
    double left = start.x;
    for (const Ptr<Node>& node : nodes) {
        // Widths of 40 and 60 with a gap of 10, starting at 0, give centres at 20 and 80 and a row
        // width of 110.
        centreAt(*node, {left + node->width() / 2, start.y});
        left += node->width() + gap;
    }
    // Takes off the gap added after the last node; an empty row has none to take off.
    return nodes.empty() ? 0 : left - gap - start.x;
}

void grid(const std::vector<Ptr<Node>>& nodes, const Grid& cells) {
    int index = 0;
    for (const Ptr<Node>& node : nodes) {
        node->moveTo(cells.cell(index++));
    }
}

} // namespace iron::ui
