/*
 * Fills the shared equipment popup: the piece and its values on the left, gems, set, expiry and
 * worth on the right, and a row of buttons below. show mounts the popup, stores the piece and the
 * host's actions, and draws all parts anew, comparing the piece with what the hero wears. The
 * popup changes no bag itself; a tapped button hands the piece to the host's action, which also
 * decides whether to close the popup. An action the host leaves out gives a disabled button, or no
 * effect for a tapped gem.
 */
#include "game/bag/tool_tip.h"

#include "game/assets/kit.h"
#include "game/bag/equipment_actions.h"
#include "game/bag/equipment_texts.h"
#include "game/bag/item_cell.h"
#include "game/bag/popup_parts.h"
#include "game/core/consts.h"
#include "game/goods/equipment.h"
#include "game/goods/gem.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"

#include <fmt/format.h>

namespace iron {

namespace {

using namespace ui::colour;

// The two halves keep equal margins: the right one ends at 476 + 390 = 866, which is 34 short of
// the panel's width.
constexpr Size kPanel{900, 560};
constexpr double kLeft = 34;   ///< Where the item's half begins.
constexpr double kRight = 476; ///< Where the half of gems, set, expiry and value begins.
constexpr double kRightWidth = 390;
constexpr double kLineHeight = 29;

constexpr Color kWornSetName = 0x8E1F1F;
constexpr Color kUnreached = 0xF9F9F9;
constexpr Color kReached = 0xCB6501;

// The quality must match exactly; one outside the table gets the orange at the end.
Color nameColour(const std::string& quality) {
    constexpr std::array<std::pair<std::string_view, Color>, 4> kColours{
        {{"铁器", 0xFFFFFF}, {"名器", 0x006600}, {"宝器", 0x0000FF}, {"仙器", 0x9900FF}}};
    for (const auto& [name, colour] : kColours) {
        if (name == quality) {
            return colour;
        }
    }
    return 0xFF6600;
}

/// A label and its value on one line.
void addField(Container& box, const std::string& label, const std::string& value, Point at, double width) {
    constexpr double kLabelWidth = 58;
    addText(box, label, {at.x, at.y, kLabelWidth, 30}, 21, kFadedInk);
    addText(box, value, {at.x + kLabelWidth, at.y, width - kLabelWidth, 30}, 21, kInk);
}

void addHeading(Container& box, const Equipment& piece) {
    // This frame is only a picture, so it takes no touches.
    addFrame(box, {.centre = {kLeft + 66, 94}, .size = 120, .item = &piece})->touchable = false;
    const Color colour = nameColour(piece.qualityName());
    edgeForContrast(*addText(box, piece.qualityName(), {176, 26, 270, 28}, 21, colour));
    edgeForContrast(*addText(box, piece.data->_name, {176, 54, 270, 40}, 31, colour));
    addField(box, "类型:", typeText(piece), {176, 95}, 270);
    for (int star = 0; star < kMaxStarLevel; ++star) {
        // The full row is always drawn, with the first starLevel stars lit: at level 3 those at x
        // 174, 204 and 234.
        ui::picture(box, {.texture = star < piece.starLevel ? "iconstar0000" : "iconstar0001",
                          .at = {174 + star * 30, 127}});
    }
}

/// One column of the value band: a head line, an arrow if `lead` is not 0, and the bonus lines.
void addValueColumn(Container& box, const Rect& area, const std::string& head, const StatBonus& bonus,
                    int lead, Color lineColour) {
    // The box is 22 narrower than the column to leave room for the arrow, which is placed by the
    // end of the text as written.
    const auto headLine = addText(box, head, {area.x, area.y, area.width - 22, 32}, 21, kCream);
    if (lead != 0) {
        ui::picture(box, {.texture = lead > 0 ? "upjian0000" : "downjian0000",
                          .at = {area.x + headLine->textBounds().right() + 13, area.y + 16},
                          .centred = true});
    }
    double y = area.y + 36;
    for (const std::string& line : bonusLines(bonus)) {
        addText(box, line, {area.x, y, area.width, kLineHeight}, 19, lineColour);
        y += kLineHeight;
    }
}

void addValues(Container& box, const Equipment& piece, const PackageData& bags) {
    ui::inset(box, {kLeft, 168, 418, 208}, ui::Tone::Dark);
    const auto rule = box.add<Quad>(1.5, 176, kFadedInk);
    rule->moveTo({kLeft + 212, 184});

    // There is nothing to compare with if the piece is itself the worn one or its slot is empty.
    // The right column then has only its caption.
    const Equipment* worn = bags.isWorn(piece) ? nullptr : bags.usedArray[piece.data->slot()].get();
    // A property of 120 against a worn 100 gives 20: an arrow up on the left and, through -lead,
    // one down on the right. Equal values give no arrow.
    const int lead = worn ? piece.property() - worn->property() : 0;
    addValueColumn(box, {kLeft + 16, 180, 192, 0}, baseValueLine(piece), piece.bonus(), lead, kGreen);
    addValueColumn(box, {kLeft + 222, 180, 186, 0}, "身上装备:" + (worn ? valueParts(*worn) : ""),
                   worn ? worn->bonus() : StatBonus(), -lead, kGrey);
}

void addDescription(Container& box, const Equipment& piece) {
    addText(box, "说明:", {kLeft + 6, 384, 58, 30}, 21, kFadedInk);
    addText(box, piece.data->_instruction, {kLeft + 64, 387, 350, 80}, 20, kInk)->style.vAlign = VAlign::Top;
}

void addSet(Container& box, const SetBlock& set) {
    addText(box, "套装属性:", {kRight, 206, 104, 30}, 21, kFadedInk);
    edgeForContrast(*addText(box, set.title, {kRight + 104, 206, kRightWidth - 104, 30}, 21,
                             set.worn ? kWornSetName : kUnreached));
    ui::inset(box, {kRight, 240, kRightWidth, 136}, ui::Tone::Dark);
    const auto written =
        std::ranges::count_if(set.lines, [](const auto& line) { return !line.text.empty(); });
    // A lone line is a long one.
    const double height = written == 1 ? 2 * kLineHeight : kLineHeight;
    double y = 250;
    for (const auto& [text, reached] : set.lines) {
        if (text.empty()) {
            continue;
        }
        if (reached) {
            // Added before the text, so that the bar lies behind it.
            box.add<Quad>(kRightWidth - 20, height - 2, kCream)->moveTo({kRight + 10, y + 1});
        }
        const auto line = addText(box, text, {kRight + 16, y, kRightWidth - 28, height}, 19,
                                  reached ? kReached : kUnreached);
        line->alpha = reached ? 1 : 0.7;
        y += height;
    }
}

void addTerms(Container& box, const Ptr<Equipment>& piece) {
    addField(box, "时效:", expiryText(*piece), {kRight, 386}, 270);
    actionButton(
        box,
        {.label = "延长时效",
         .at = {kRight + kRightWidth - 50, 402},
         .scale = 0.7,
         .centred = true,
         .name = "ycsxbtn"},
        piece->endTimer == 0 ? std::function<void()>() : [piece] { AddsevendayHandler(piece); });
    // The button above is disabled while endTimer is 0. Its closure holds the shared pointer,
    // which is why this function takes one and not a plain reference.
    ui::divider(box, {kRight, 426}, kRightWidth);
    addField(box, "价值:", fmt::format("{}元宝", piece->worth()), {kRight, 433}, kRightWidth);
}

} // namespace

void ToolTip::show(Container& host, Ptr<Equipment> piece, EquipmentActions actions) {
    // Has to come before the members are set: leaving the old host can dispose the popup, and
    // dispose clears actions_, so actions stored earlier would be lost.
    mountPopup(*this, host);
    name = "toolTip";
    // Both members must be set before the drawing below, as addGems and addButtons read them.
    equipment = std::move(piece);
    actions_ = std::move(actions);

    // Stands in for the bag when there is no hero, so there is nothing worn to compare with. It
    // lives only as long as this call; no closure may keep a reference to bags.
    const PackageData nothing;
    const PackageData& bags = Consts::hero ? *Consts::hero->data.bagsData : nothing;
    const auto box = ui::window(*this, {.size = kPanel});
    addHeading(*box, *equipment);
    addValues(*box, *equipment, bags);
    addDescription(*box, *equipment);
    addGems(*box);
    addSet(*box, setBlockOf(*equipment, bags));
    addTerms(*box, equipment);
    addButtons(*box);
}

void ToolTip::addGems(Container& box) {
    ui::inset(box, {kRight, 32, kRightWidth, 166});
    addText(box, "魂石:", {kRight + 16, 55, 58, 30}, 21, kFadedInk);
    const auto gems = equipment->gems();
    const ui::Grid lines{.at = {kRight + 20, 106}, .columns = 2, .step = {184, 27}};
    for (int place = 0; place < kGemSlotCount; ++place) {
        // Places beyond the piece's gems get an empty frame.
        const auto gem = place < std::ssize(gems) ? gems[place] : nullptr;
        addFrame(box, {.centre = {kRight + 106 + place * 60, 71}, .size = 56, .item = gem.get()},
                 [this, gem] {
                     // Looks at actions_ when tapped, not when drawn, so a host that set no
                     // gemTapped gets no reaction.
                     if (gem && actions_.gemTapped) {
                         actions_.gemTapped(*gem);
                     }
                 });
        if (gem) {
            // The text goes by the gem's place, two to a row: places 0 and 1 at y 106, place 2 at
            // 133.
            addText(box, gem->effectText(), {lines.cell(place).x, lines.cell(place).y, 176, 27}, 19,
                    kDarkGreen);
        }
    }
}

void ToolTip::addButtons(Container& box) {
    ui::divider(box, {kLeft, 474}, kPanel.width - 2 * kLeft);
    addButton(box, "穿上", "zbbtn", 0, actions_.wear);
    // Store, take out and take off share place 1. Store wins over the other two, and without
    // either store or take out the take-off button is drawn, disabled if it has no action.
    if (actions_.store) {
        addButton(box, "存仓", "cuncbtn", 1, actions_.store);
    } else if (actions_.takeOut) {
        addButton(box, "出仓", "chucbtn", 1, actions_.takeOut);
    } else {
        addButton(box, "卸下", "xxbtn", 1, actions_.takeOff);
    }
    addButton(box, "出售", "csbtn", 2, actions_.sell);
    // Closing needs nothing from the host, so this button always works.
    addButton(box, "返回", "fhbtn", 3, [this](const auto& /*piece*/) { Closethis(); });
}

void ToolTip::addButton(Container& box, const std::string& label, const std::string& buttonName, int place,
                        const EquipmentActions::Action& action) {
    constexpr double kStep = 190;
    actionButton(box,
                 {.label = label,
                  .at = {kPanel.width / 2 + (place - 1.5) * kStep, 510},
                  .scale = 1.1,
                  .centred = true,
                  .name = buttonName},
                 action ? [action, piece = equipment] { action(piece); } : std::function<void()>());
}

void ToolTip::Closethis() {
    // Disposes the content as well; the next show builds it again.
    removeFromParent(true);
}

void ToolTip::dispose() {
    // The actions may hold on to the host that made them, so a closed popup must not keep them.
    actions_ = {};
    Container::dispose();
}

} // namespace iron
