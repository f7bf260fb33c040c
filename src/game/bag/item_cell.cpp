/*
 * Draws an item's icon, either in a bag cell or in a named frame that a panel places. Both ways go
 * through addIcon, which fits the icon to a size and centres it. ItemCell adds badges for a stack,
 * whose kind it finds by casting the item to Meteria and then to Gem, while addFrame writes the
 * hint when it has no item. A null item is allowed in both.
 */
#include "game/bag/item_cell.h"

#include "game/assets/kit.h"
#include "game/goods/gem.h"

#include <fmt/format.h>

#include <cmath>

namespace iron {

namespace {

constexpr double kIconShare = 0.85;         ///< Of its frame.
constexpr double kShowcaseIconShare = 0.72; ///< Its rim is wider.
constexpr double kSwipePixels = 50;

void addBadge(Container& cell, double left, const std::string& text, Color colour) {
    const Rect badge =
        ui::picture(cell, {.texture = "small1kuang0000", .at = {left, 59}, .size = {36, 20}})->bounds();
    // The text gets 30 of the badge's 36 pixels, which keeps 3 free on either side.
    ui::label(cell, {.text = text,
                     .at = badge.centre(),
                     .box = {badge.width - 6, badge.height},
                     .size = 15,
                     .color = colour,
                     .centred = true});
}

void addStackLabels(Container& cell, const Meteria& stack) {
    addBadge(cell, 42, std::to_string(stack.number), ui::colour::kCream);
    if (const auto* gem = dynamic_cast<const Gem*>(&stack)) {
        addBadge(cell, 3, fmt::format("LV{}", gem->gemLevel()), ui::colour::kGold);
    }
}

} // namespace

ItemCell::ItemCell(const BaseGoods* item) {
    ui::slot(*this, {});
    if (!item) {
        return;
    }
    if (const auto* stack = dynamic_cast<const Meteria*>(item)) {
        // A stack's icon is smaller, 62 against 80 * 0.85 = 68, and sits 5 higher, so the badges
        // from y 59 down cover less of it.
        addIcon(*this, *item, {kSize / 2, 35}, 62);
        addStackLabels(*this, *stack);
    } else {
        addIcon(*this, *item, {kSize / 2, kSize / 2}, kSize * kIconShare);
    }
}

void ItemCell::onPageTap(std::function<void()> call) {
    // Both ends are taken in global coordinates: a cell that scrolls along with the finger would
    // hardly see the slide in its own. Only the horizontal distance counts, and exactly 50 pixels
    // is still a tap.
    touched.connect(*this, [this, call = std::move(call)](const TouchEvent& event) {
        const Touch& touch = event.touch;
        if (touch.phase == TouchPhase::Began) {
            pressX_ = touch.global.x;
        } else if (touch.phase == TouchPhase::Ended && std::abs(touch.global.x - pressX_) <= kSwipePixels) {
            call();
        }
    });
}

Ptr<Image> addIcon(Container& parent, const BaseGoods& item, Point centre, double size) {
    auto icon = parent.addChild(item.makeIcon());
    icon->name = item.displayName();
    // A 100 by 50 icon with a size of 62 gets the scale 0.62 and becomes 62 by 31.
    icon->setScale(size / std::max(icon->width(), icon->height()));
    ui::centreAt(*icon, centre);
    return icon;
}

Ptr<Container> addFrame(Container& parent, const FrameOptions& options, std::function<void()> onTap) {
    auto frame = parent.add<Container>();
    frame->name = options.name;
    frame->moveTo(options.centre);
    ui::picture(*frame, {.texture = options.texture, .size = {options.size, options.size}, .centred = true});
    if (options.item) {
        const double share = options.texture == FrameOptions::kPlain ? kIconShare : kShowcaseIconShare;
        // The group already stands at the frame's centre, so the icon goes to its origin. At a
        // size of 88 it gets 74.8 in a plain frame and 63.36 in another.
        addIcon(*frame, *options.item, {}, options.size * share);
    } else if (!options.hint.empty()) {
        ui::label(*frame, {.text = options.hint,
                           .size = options.size / 4,
                           .color = ui::colour::kCream,
                           .outline = 2,
                           .outlineColor = ui::colour::kFadedInk,
                           .centred = true,
                           .name = "q" + options.name});
    }
    if (onTap) {
        frame->tapped.connect(*frame, std::move(onTap));
    }
    return frame;
}

} // namespace iron
