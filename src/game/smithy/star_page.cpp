/*
 * Draws the star-up tab from the chosen equipment and the charms staged for the next attempt, and
 * runs that attempt. build() lays out the bench, three rows of materials and the panel of chances,
 * reading the bag and the odds afresh. The button handlers change the staged charms or call
 * starUp(), then refresh() so that the page shows the new state. Odds and costs come from the
 * star-up rules that the attempt itself uses.
 */
#include "game/smithy/star_page.h"

#include "game/assets/kit.h"
#include "game/bag/item_cell.h"
#include "game/bag/popup_parts.h"
#include "game/core/tip_util.h"
#include "game/goods/equipment.h"
#include "game/goods/meteria.h"
#include "game/goods/package_data.h"
#include "game/hero/hero_data.h"
#include "platform/random.h"

#include <fmt/format.h>

namespace iron {

namespace {

using namespace ui::colour;

// Three rows take 3 * 74 = 222 of the terms' height and end at y 234, just above the well of
// chances at 242.
constexpr double kRowHeight = 74;
constexpr double kTextLeft = SmithyPage::kTerms.x + 80;
constexpr Color kEnough = 0x8A290F;
constexpr Color kTooFew = 0x333333;
constexpr int kCertain = 100;

/// Starts one of the rows of materials with its icon, and gives the height of its middle.
double addMaterialRow(Container& content, int row, std::string_view itemName) {
    // Half a row is added to reach the middle: row 0 gives 12 + 37 = 49, row 1 gives 123 and row 2
    // gives 197.
    const double middle = SmithyPage::kTerms.y + (row + 0.5) * kRowHeight;
    addIcon(content, *makeMeteria(itemName), {SmithyPage::kTerms.x + 38, middle}, 62);
    if (row > 0) {
        ui::divider(content, {SmithyPage::kTerms.x, middle - kRowHeight / 2}, SmithyPage::kTerms.width);
    }
    return middle;
}

void addCount(Container& content, double middle, const std::string& text, const std::string& name,
              Color colour = kEnough) {
    const auto count =
        addText(content, text, {SmithyPage::kTerms.right() - 124, middle - 17, 118, 34}, 24, colour);
    count->style.hAlign = HAlign::Right;
    count->name = name;
}

} // namespace

int StarPage::owned(std::string_view itemName) {
    return profile().bagsData->countOf(itemName);
}

StarChance StarPage::chance() const {
    // Without a piece the top level is used, whose base chance is 0, while the VIP and charm parts
    // keep their values.
    return starChance(piece_ ? piece_->starLevel : kMaxStarLevel, profile().vip, charms_.luck);
}

int StarPage::stonesNeeded() const {
    // No piece needs no stones, so the count reads as enough and is not greyed.
    return piece_ ? getNeedStarStoneNum(piece_->starLevel) : 0;
}

void StarPage::build(Container& content) {
    addBench(content);
    addStones(content);
    addLuckCharms(content);
    addGuardCharm(content);
    addChance(content);
}

void StarPage::addBench(Container& content) {
    const auto next = piece_ ? piece_->getCopyOne() : nullptr;
    if (next) {
        // The cap keeps the preview of a fully starred piece at the top level.
        next->starLevel = std::min(next->starLevel + 1, kMaxStarLevel);
    }
    addExchange(content,
                {.key = "sx", .hint = "添加\n装备", .before = piece_.get(), .after = next, .pick = [this] {
                     pickEquipment(Pieces::WeaponAndArmour, [this](const auto& piece) { piece_ = piece; });
                 }});
    const auto addStars = [&](const Equipment& piece, Point frame, const char* textName) {
        ui::label(content,
                  {.text = piece_->starLevel == kMaxStarLevel ? "满星" : fmt::format("{}星", piece.starLevel),
                   .at = frame - Point{0, 82},
                   .size = 28,
                   .color = kGold,
                   .outline = 3,
                   .centred = true,
                   .name = textName});
    };
    if (piece_) {
        addStars(*piece_, kBefore, "curStar");
        addStars(*next, kAfter, "nextStar");
    }
    // The action stays empty unless a piece is chosen and canStarUp() holds, which disables the
    // button. OktoShengxing() relies on this, because it dereferences piece_ without testing it.
    const bool possible = piece_ && canStarUp(profile(), *piece_);
    addCommit(content, "升星", "sxbtn", {kBench.centre().x, 326},
              possible ? [this] { OktoShengxing(); } : std::function<void()>());
}

void StarPage::addStones(Container& content) {
    const double middle = addMaterialRow(content, 0, material::StarStone);
    const int stones = owned(material::StarStone);
    addText(content, "消耗升星石", {kTextLeft, middle - 17, 150, 34}, 24, kInk);
    addCount(content, middle, fmt::format("({}/{})", stones, stonesNeeded()), "sxtxt",
             stones < stonesNeeded() ? kTooFew : kEnough);
}

void StarPage::addLuckCharms(Container& content) {
    const double middle = addMaterialRow(content, 1, material::Luckycharm);
    ui::button(content,
               {.at = {kTextLeft + 24, middle},
                .texture = "addyellow0001",
                .scale = 1.15,
                .centred = true,
                .name = "xyjian"},
               [this] { DoXingyun(-1); });
    ui::label(content, {.text = std::to_string(charms_.luck),
                        .at = {kTextLeft + 84, middle},
                        .size = 30,
                        .color = kInk,
                        .centred = true,
                        .name = "xyftxt"});
    ui::button(content,
               {.at = {kTextLeft + 144, middle},
                .texture = "addyellow0000",
                .scale = 1.15,
                .centred = true,
                .name = "xyjia"},
               [this] { DoXingyun(1); });
    addCount(content, middle, fmt::format("({})", owned(material::Luckycharm)), "havexyftxt");
}

void StarPage::addGuardCharm(Container& content) {
    const double middle = addMaterialRow(content, 2, material::PaulCharm);
    addText(content, "是否使用保底符", {kTextLeft, middle - 17, 172, 34}, 24, kInk);
    const auto box = ui::button(content,
                                {.at = {kTextLeft + 198, middle},
                                 .texture = "smallkuang0000",
                                 .scale = 1.1,
                                 .centred = true,
                                 .name = "baodikuang"},
                                [this] {
                                    // The tick can be set only while a guard charm is in the bag,
                                    // but it can be cleared whatever the bag holds.
                                    charms_.guard = !charms_.guard && owned(material::PaulCharm) > 0;
                                    refresh();
                                });
    ui::picture(box->face(), {.texture = "gou0000"})->visible = charms_.guard;
    addCount(content, middle, fmt::format("({})", owned(material::PaulCharm)), "havebaoditxt");
}

void StarPage::addChance(Container& content) {
    const Rect well{kTerms.x, 242, kTerms.width, 124};
    const StarChance parts = chance();
    const auto addPart = [&](Point at, const std::string& caption, int percent, const char* textName,
                             Color colour) {
        // The caption has no fixed width, so the percentage is placed from the label's right edge
        // once the label exists.
        const auto label =
            ui::label(content, {.text = caption, .at = at, .box = {0, 36}, .size = 22, .color = kCream});
        addText(content, fmt::format("{}%", percent), {label->bounds().right(), at.y, 66, 36}, 25, colour)
            ->name = textName;
    };
    ui::inset(content, well, ui::Tone::Dark);
    addPart({well.x + 20, well.y + 18}, "基础值：", parts.base, "jctxt", kGreen);
    addPart({well.x + 190, well.y + 18}, "幸运符：", parts.luck, "xyfjctxt", kGreen);
    ui::picture(content, {.texture = "vipzi0000", .at = {well.x + 18, well.y + 72}});
    addPart({well.x + 62, well.y + 68}, "加成:", parts.vip, "vipjctxt", kGreen);
    // The parts can exceed 100, for instance 80 + 12 + 10 for two charms = 102, so the shown total
    // is capped. Without a piece it is 0, even if the VIP part is not.
    addPart({well.x + 190, well.y + 68}, "总成功率：", piece_ ? std::min(parts.total(), kCertain) : 0,
            "totaltxt", kGold);
}

// Without a piece or enough stones it only shows a tip. Otherwise a charm can be taken away, while
// adding one stops once the total reaches 100: at a base of 80 and no VIP bonus the fourth charm
// gets there, and a fifth press does nothing.
void StarPage::DoXingyun(int change) {
    if (!piece_) {
        TipUtil::getTip1("放入要升星的装备");
    } else if (owned(material::StarStone) < stonesNeeded()) {
        TipUtil::getTip1("升星石不够");
    } else if (change < 0 || chance().total() < kCertain) {
        // The count stays between 0 and what the bag holds. std::clamp needs an upper bound that
        // is not below the lower one, which std::max ensures.
        charms_.luck = std::clamp(charms_.luck + change, 0, std::max(0, owned(material::Luckycharm)));
        refresh();
    }
}

void StarPage::OktoShengxing() {
    // std::exchange empties charms_ while handing the old choice over, so the next attempt starts
    // with no charms staged, even after a refusal.
    const auto outcome = starUp(profile(), *piece_, std::exchange(charms_, {}), Random::next);
    refresh();
    // A refused attempt spends nothing, so there is nothing to report or save.
    if (!outcome) {
        return;
    }
    if (outcome->success) {
        playSparks(kBefore);
    } else if (outcome->starsLost > 0) {
        TipUtil::getTip1(fmt::format("升星失败,并且降低{}颗星", outcome->starsLost));
    } else {
        TipUtil::getTip1("升星失败");
    }
    // Success and failure both spend materials, so both are saved.
    save();
}

} // namespace iron
