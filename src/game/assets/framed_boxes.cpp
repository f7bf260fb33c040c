#include "game/assets/framed_boxes.h"

#include "platform/asset_manager.h"
#include "platform/ui.h"

#include <cmath>
#include <numbers>

namespace iron {
namespace {

constexpr double kBandOverhang = 18; ///< Of the band's picture, which has a margin around the band.
constexpr double kCornerOverhang = 21;
constexpr double kCornerReach = 50; ///< How far along each side a corner ornament hides the fret.
constexpr double kFretStep = 22;
constexpr double kTipOverhang = 6;

void addQuad(Container& box, const Rect& area, Color colour) {
    box.add<Quad>(area.width, area.height, colour)->moveTo({area.x, area.y});
}

void addRim(Container& box, const std::string& texture, Size around, double overhang, double slice) {
    ui::picture(box, {.texture = texture,
                      .at = {-overhang, -overhang},
                      .size = {around.width + 2 * overhang, around.height + 2 * overhang},
                      .slices = Slices{slice, slice, slice, slice}});
}

// The fret is cut to a whole number of motifs: stretching would distort them.
void addFret(Container& box, Point centre, double sideLength, double rotation) {
    const auto strip = assets().texture("xiushi0000");
    const double length = std::floor((sideLength - 2 * kCornerReach) / kFretStep) * kFretStep;
    if (length <= 0) {
        return;
    }
    const auto fret =
        box.add<Image>(strip->region({0, 0, std::min(length, strip->width()), strip->height()}));
    fret->centrePivot();
    fret->moveTo(centre);
    fret->rotation = rotation;
}

void addLacquerFrame(Container& box, Size size) {
    addRim(box, "frameband0000", size, kBandOverhang, 44);
    for (const double side : {0.0, 1.0}) {
        addFret(box, {size.width / 2, side * size.height}, size.width, 0);
        addFret(box, {side * size.width, size.height / 2}, size.height, std::numbers::pi / 2);
    }
    for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
            const auto corner = box.add<Image>("framecorner0000");
            corner->pivotX = corner->pivotY = kCornerOverhang;
            corner->moveTo({right ? size.width : 0, bottom ? size.height : 0});
            corner->scaleX = right ? -1 : 1;
            corner->scaleY = bottom ? -1 : 1;
        }
    }
}

} // namespace

Ptr<Container> GetImgKuang(Size size) {
    const auto parchment = make<Image>("parchment0000");
    parchment->setSize(size);
    return GetImgKuang(parchment);
}

Ptr<Container> GetImgKuang(const Ptr<Quad>& content) {
    auto box = make<Container>();
    box->addChild(content);
    addLacquerFrame(*box, {content->width(), content->height()});
    return box;
}

Ptr<Container> GetTipKuang(double width, double height, Color colour, double alpha) {
    auto box = make<Container>();
    box->add<Quad>(width, height, colour)->alpha = alpha;
    box->add<Image>("tipsheen0000")->setSize({width, height});
    addRim(*box, "tipframe0000", {width, height}, kTipOverhang, 34);
    return box;
}

Ptr<Container> GetWakongKuang(double width, double height, Color colour, double thickness) {
    auto box = make<Container>();
    addQuad(*box, {0, 0, width, thickness}, colour);
    addQuad(*box, {0, height, width, thickness}, colour);
    addQuad(*box, {0, 0, thickness, height}, colour);
    addQuad(*box, {width - thickness, 0, thickness, height}, colour);
    return box;
}

Ptr<Container> GetQuadKuang(double width, double height, Color inner, Color outer, double border) {
    auto box = make<Container>();
    addQuad(*box, {0, 0, width + border, height + border}, outer);
    addQuad(*box, {border / 2, border / 2, width, height}, inner);
    return box;
}

Ptr<Container> GetdiziKuang(double width, Color colour) {
    constexpr double kCapWidth = 15;
    auto box = make<Container>();
    const auto left = box->add<Image>("zidiyuan0000");
    addQuad(*box, {kCapWidth, 1, width - 2 * kCapWidth, left->height() - 1}, colour);
    const auto right = box->add<Image>("zidiyuan0000");
    right->x = width;
    right->scaleX = -1;
    left->color = right->color = colour;
    return box;
}

} // namespace iron
