/*
 * Shows one entry of a rank board as a popup. Each show clears the old content, parses the entry's
 * extra data into a record, and draws three text lines, the rank and the nine worn slots. A tap on
 * a filled slot opens the shared ToolTip on top of this popup, and a gem tapped there opens
 * SpecialTip, also with this popup as host.
 */
#include "game/bag/rank_list_show.h"

#include "game/assets/kit.h"
#include "game/bag/item_cell.h"
#include "game/bag/popup_parts.h"
#include "game/bag/special_tip.h"
#include "game/bag/tool_tip.h"
#include "game/goods/equipment.h"
#include "game/goods/gem.h"
#include "game/hero/rank_record.h"
#include "game/net/answers.h"

#include <fmt/format.h>

namespace iron {

namespace {

using namespace ui::colour;

constexpr Size kBox{670, 420};

/// Armour on the left, ornaments on the right, and the weapon between them.
constexpr std::array<std::pair<WornSlot, Point>, kWornSlotCount> kDoll{{
    {kSlotHelmet, {104, 238}},
    {kSlotCoat, {204, 238}},
    {kSlotTrousers, {104, 332}},
    {kSlotShoes, {204, 332}},
    {kSlotSword, {335, 285}},
    {kSlotNecklace, {466, 238}},
    {kSlotRing, {566, 238}},
    {kSlotAmulet, {466, 332}},
    {kSlotSuit, {566, 332}},
}};

/// Gives the value's field.
Ptr<TextField> addLine(Container& box, int line, const std::string& label, const std::string& value) {
    // Lines are centred on y 58, 104 and 150; the value's box starts 18 higher because it is 36
    // high.
    const double y = 58 + line * 46;
    ui::picture(box, {.texture = "zidipomo0000", .at = {112, y}, .size = {132, 40}, .centred = true})->color =
        kDarkRed;
    ui::label(box, {.text = label, .at = {108, y}, .size = 22, .color = kCream, .centred = true});
    return addText(box, value, {188, y - 18, 320, 36}, 25, kInk);
}

void addRank(Container& box, int rank) {
    ui::picture(box, {.texture = "qizi0000", .at = {520, 8}});
    ui::label(
        box, {.text = "排\n名", .at = {565, 56}, .size = 24, .color = kCream, .outline = 2, .centred = true});
    ui::label(box, {.text = std::to_string(rank),
                    .at = {565, 112},
                    .box = {64, 44},
                    .size = 36,
                    .color = kGold,
                    .outline = 2,
                    .centred = true});
}

} // namespace

RankListShow::RankListShow() {
    name = "rankListShow";
    visible = false;
}

void RankListShow::show(const RankEntry& entry) {
    // Drops what the last entry left, with any item popup still mounted here.
    removeChildren(true);
    visible = true;
    if (parent()) {
        // Worked out at each show, so the popup covers the screen from its corner even if the
        // parent has moved since.
        moveTo(parent()->globalToLocal({}));
    }
    ui::shade(*this, 0.5)->tapped.connect(*this, [this] { visible = false; });
    const auto box = ui::window(*this, {.size = kBox, .shade = false});

    const RankRecord record = parseRankRecord(entry.extra);
    addLine(*box, 0, "昵称", entry.userName);
    const auto level = addLine(*box, 1, "等级", fmt::format("{} ({})", record.level, record.heroName));
    ui::picture(*box, {.texture = fmt::format("vipicon000{}", record.vipTier()),
                       .at = {level->x + level->textBounds().right() + 12, level->y}});
    addLine(*box, 2, "战斗力", std::to_string(entry.score));
    addRank(*box, entry.rank);

    ui::inset(*box, {44, 182, kBox.width - 88, 206});
    // With only gemTapped set, the ToolTip draws its wear, take-off and sell buttons disabled.
    const EquipmentActions readOnly{
        .gemTapped = [this](const Gem& gem) { SpecialTip::getInstance().gettip(*this, gem); }};
    for (const auto& [slot, centre] : kDoll) {
        // The closure copies the pointer behind this reference, so the piece outlives the local
        // record. An empty slot keeps its frame, and a tap on it does nothing.
        const auto& piece = record.worn[slot];
        addFrame(*box,
                 {.name = std::string(slotWord(slot)), .centre = centre, .size = 88, .item = piece.get()},
                 [this, piece, readOnly] {
                     if (piece) {
                         ToolTip::getInstance().show(*this, piece, readOnly);
                     }
                 });
    }
}

} // namespace iron
