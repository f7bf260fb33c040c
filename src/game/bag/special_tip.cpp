/*
 * Fills the shared popup for items that are not equipment and chooses between it and ToolTip. Each
 * gettip call mounts the popup on the given host, which empties it, and builds the shade, box,
 * texts and optional button anew. The button first closes the popup and then runs the host's
 * action.
 */
#include "game/bag/special_tip.h"

#include "game/assets/framed_boxes.h"
#include "game/assets/kit.h"
#include "game/bag/item_cell.h"
#include "game/bag/popup_parts.h"
#include "game/bag/tool_tip.h"
#include "game/core/consts.h"
#include "game/goods/equipment.h"
#include "game/goods/meteria.h"

namespace iron {

namespace {

using namespace ui::colour;

constexpr Size kBox{500, 300};
constexpr double kMargin = 28;

void addTexts(Container& box, const BaseGoods& item) {
    ui::label(box, {.text = item.itemName,
                    .at = {kBox.width / 2, 36},
                    .box = {400, 40},
                    .size = 29,
                    .color = kGold,
                    .centred = true});
    ui::divider(box, {kMargin, 64}, kBox.width - 2 * kMargin, ui::Tone::Dark);
    addIcon(box, item, {kBox.width - kMargin - 36, 106}, 64)->name.clear();

    addText(box, "类型：", {kMargin, 76, 70, 30}, 21, kGrey);
    addText(box, item.itemType, {kMargin + 66, 76, 290, 30}, 21, kCream);
    addText(box, "获取途径：", {kMargin, 108, 110, 30}, 21, kGrey);
    addText(box, item.itemFrom, {kMargin + 108, 108, 250, 30}, 21, kCream);
    addText(box, "说明：", {kMargin, 140, 70, 30}, 21, kGrey);
    // Only stacks carry an explanation; for any other item the caption stands alone.
    if (const auto* stack = dynamic_cast<const Meteria*>(&item)) {
        addText(box, stack->explain, {kMargin + 66, 143, 378, 86}, 20, kCream)->style.vAlign = VAlign::Top;
    }
}

} // namespace

void SpecialTip::gettip(Container& host, const BaseGoods& item, ItemAction action) {
    mountPopup(*this, host);
    name = "specialTip";
    ui::shade(*this, 0.3)->tapped.connect(*this, [this] { Removedthis(); });
    const auto box = add<Container>();
    // The popup's origin is the screen's corner, so half the space left over centres the box: in a
    // view 960 wide it starts at 230.
    box->moveTo({(Consts::viewWidth() - kBox.width) / 2, (Consts::viewHeight() - kBox.height) / 2});
    box->addChild(GetTipKuang(kBox.width, kBox.height, 0x2C1010, 0.9));
    addTexts(*box, item);

    // The note is right-aligned and ends at 330, short of the button at 342; without a button it
    // may run on to 472.
    const double noteEnd = action.label.empty() ? kBox.width - kMargin : 330;
    addText(*box, action.note, {kMargin, 240, noteEnd - kMargin, 34}, 21, kGold)->style.hAlign =
        HAlign::Right;
    if (action.label.empty()) {
        return;
    }
    // Holds its own copy of run, as action is gone once gettip returns.
    const auto closeAndRun = [this, run = action.run] {
        Removedthis();
        run();
    };
    actionButton(*box, {.label = action.label, .at = {342, 232}, .name = "btn"},
                 action.run ? closeAndRun : std::function<void()>());
}

void showItemPopup(Container& host, const Ptr<BaseGoods>& item, ItemAction action) {
    // Equipment is shown without actions, so action is dropped for it. A null item fails the cast
    // as well and opens nothing.
    if (auto piece = std::dynamic_pointer_cast<Equipment>(item)) {
        ToolTip::getInstance().show(host, std::move(piece));
    } else if (item) {
        SpecialTip::getInstance().gettip(host, *item, std::move(action));
    }
}

} // namespace iron
