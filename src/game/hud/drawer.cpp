/*
 * Builds the row of buttons that lead to other screens, and animates it by its horizontal scale
 * about its right edge. toggle() sets the direction and starts or stops the count of open frames,
 * and update() moves the scale and folds the drawer once that count runs out. fitWithin() sets the
 * scale that counts as fully open, on which the step and the limits depend.
 */
#include "game/hud/drawer.h"

#include "game/assets/kit.h"
#include "game/core/change_world.h"

#include <algorithm>

namespace iron {
namespace {

constexpr double kStepPerFrame = 0.2;
constexpr int kOpenFrames = 150;

struct Door {
    const char* name;
    const char* texture;
    const char* world;
    double scale;
    int place; ///< From the left.
};

/// In the order in which they are stacked: should wider pictures make neighbours overlap, the later one
/// takes the touch.
constexpr Door kDoors[]{
    {"btnjuese", "btnjuese0000", ChangeWorld::BACKPACK_WORLD, 1.3, 0},
    {"btnskill", "btnSkill0000", ChangeWorld::SKILLPANEL_WORLD, 1.3, 2},
    {"btnset", "btnSetting0000", ChangeWorld::SETPANEL_WORLD, 1.3, 4},
    {"btnduanzao", "btnduanzao0000", ChangeWorld::SMITHY_WORLD, 1.3, 3},
    {"btnpack", "btnPackage0000", ChangeWorld::PACKAGEPANEL_WORLD, 1.3, 1},
    {"btnshop", "btnShop0000", ChangeWorld::SHOP_WORLD, 1, 5},
};
constexpr double kFirstDoorX = 33.15;
constexpr double kDoorSpacing = 92;

} // namespace

Drawer::Drawer() {
    const auto board = ui::picture(*this, {.texture = "backforbtn0000"});
    board->scaleX = 1.3;
    board->scaleY = 1.2;

    // The handlers keep a reference to their door, which stays valid because kDoors lasts as long
    // as the program.
    for (const Door& door : kDoors) {
        const auto button =
            ui::button(*this, {.texture = door.texture, .scale = door.scale, .name = door.name},
                       [&door] { ChangeWorld::change(door.world); });
        button->moveTo({kFirstDoorX + kDoorSpacing * door.place, (board->height() - button->height()) / 2});
    }
    ui::picture(*this, {.texture = "pill0000",
                        .at = {184, board->height() + 1},
                        .size = {400, 34},
                        .slices = Slices{16, 0, 16, 0}});
    gold = addCount("元宝:", 200, board->height());
    gold->name = "txt";
    revives = addCount("复活次数:", 410, board->height());
    revives->name = "txtfh";

    // Taken when all children are in place and before the drawer is folded. fitWithin() also uses
    // this pivot as the full width.
    pivotX = width();
    scaleX = 0;
}

void Drawer::fitWithin(double width) {
    // For a drawer 600 wide and a limit of 450 this gives 0.75. The upper bound keeps it from
    // growing, the lower one from vanishing.
    openScale_ = std::clamp(width / pivotX, 0.1, 1.0);
    scaleY = openScale_;
    scaleX = std::min(scaleX, openScale_);
}

Ptr<TextField> Drawer::addCount(const std::string& caption, double left, double top) {
    constexpr Color kColour = 0xFF4D00;
    ui::LabelOptions options{
        .text = caption, .at = {left, top}, .box = {0, 36}, .color = kColour, .align = HAlign::Left};
    // The number starts where the caption ends, and its box takes what is left of 200 units from
    // the caption's start.
    options.at.x += ui::label(*this, options)->width();
    options.text.clear();
    options.box.width = left + 200 - options.at.x;
    return ui::label(*this, options);
}

void Drawer::toggle() {
    // Exact comparison works because update() clamps to this very value. A drawer still in motion
    // does not count as open, so a tap sends it on to open.
    const bool open = scaleX == openScale_;
    step_ = (open ? -kStepPerFrame : kStepPerFrame) * openScale_;
    framesOpen_ = open ? std::nullopt : std::optional(0);
}

void Drawer::update() {
    // The count starts with the tap, so it includes the frames of unfolding, and the 151st update
    // starts the folding.
    if (framesOpen_ && ++*framesOpen_ > kOpenFrames)
        toggle();
    scaleX = std::clamp(scaleX + step_, 0.0, openScale_);
}

} // namespace iron
