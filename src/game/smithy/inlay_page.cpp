/*
 * Shows a picked piece of equipment with its gem slots around it and the effects of its gems
 * listed beside it. A tap on a slot unlocks it, removes its gem or offers gems for it, depending
 * on its state when `build` ran. The piece holds the real state; `lines_` is a separate list of
 * texts that has to be changed along with every inlay and removal. Each change is saved, and a
 * `refresh` then redraws the slots.
 */
#include "game/smithy/inlay_page.h"

#include "game/assets/kit.h"
#include "game/bag/item_cell.h"
#include "game/bag/popup_parts.h"
#include "game/core/tip_util.h"
#include "game/goods/gem.h"
#include "game/hero/hero_data.h"
#include "game/smithy/gem_work.h"

#include <fmt/format.h>

#include <algorithm>

namespace iron {

namespace {

constexpr Point kPiece{222, 196};
/// Top, left, right, lower left and lower right of the piece.
constexpr std::array<Point, kGemSlotCount> kSlotOffsets{
    {{0, -122}, {-130, -34}, {130, -34}, {-82, 112}, {82, 112}}};
constexpr double kLineHeight = 56;

} // namespace

void InlayPage::build(Container& content) {
    ui::picture(content, {.texture = "hunshizhen0000", .at = {kBench.x, kBench.y}});
    addFrame(content,
             {.name = "zbkuang",
              .centre = kPiece,
              .size = 116,
              .texture = "kuang10000",
              .item = piece_.get(),
              .hint = "添加\n装备"},
             [this] { pickEquipment(Pieces::All, [this](const auto& piece) { PutToXiangqian(piece); }); });
    // With no piece picked the list is empty and no slots are drawn.
    for (const int slot : piece_ ? piece_->gemPositions() : std::vector<int>()) {
        addSlot(content, slot);
    }

    addTitle(content, "魂石属性");
    ui::inset(content, {kTerms.x, 58, kTerms.width, 308}, ui::Tone::Dark);
    for (int line = 0; line < kGemSlotCount; ++line) {
        // Five lines of 56 starting at 72 end at 352, inside the inset, which ends at 366.
        const Rect area{kTerms.x + 56, 72 + line * kLineHeight, kTerms.width - 80, kLineHeight};
        ui::picture(content, {.texture = lines_[line].empty() ? "iconpoint0000" : "iconpoint0001",
                              .at = {area.x - 22, area.centre().y},
                              .centred = true});
        addText(content, lines_[line], area, 25, ui::colour::kGreen)->name = fmt::format("xqprotxt{}", line);
    }
}

void InlayPage::addSlot(Container& content, int slot) {
    const bool isOpen = piece_->stonecaoarr.at(slot);
    // The content of a closed slot is not looked at, so a null `gem` means empty only together
    // with `isOpen`.
    const auto gem = isOpen ? Gem::fromClassName(piece_->stoneArr[slot]) : nullptr;
    const auto frame = addFrame(content,
                                {.name = fmt::format("hunshicao{}", slot),
                                 .centre = kPiece + kSlotOffsets.at(slot),
                                 .item = gem.get()},
                                [this, isOpen, gem, slot] {
                                    // The captured state stays right because each action that
                                    // changes a slot leads to a `refresh`, which builds new frames
                                    // and handlers.
                                    if (!isOpen) {
                                        OpenLock(slot);
                                    } else if (gem) {
                                        offerRemoval(slot, gem);
                                    } else {
                                        chooseGem(slot);
                                    }
                                });
    if (!isOpen) {
        ui::picture(*frame, {.texture = "lock0000", .centred = true, .name = fmt::format("lock{}", slot)});
    }
}

void InlayPage::clearChoice() {
    piece_.reset();
    lines_ = {};
}

void InlayPage::PutToXiangqian(const Ptr<Equipment>& piece) {
    // Drops the texts of the previous piece, which would otherwise mix with those added below. The
    // redraw is left to `pickEquipment`, which calls `refresh` after this.
    clearChoice();
    piece_ = piece;
    // A piece without slots is still picked; the tip only explains why none appear.
    if (piece->data->stoneNum.empty()) {
        TipUtil::getTip1("装备级别太低没有魂石槽");
    }
    for (const int slot : piece->gemPositions()) {
        const auto gem = Gem::fromClassName(piece->stoneArr.at(slot));
        if (gem && piece->stonecaoarr[slot]) {
            replaceLine("", gem->effectText());
        }
    }
}

void InlayPage::OpenLock(int slot) {
    const int price = unlockPrice(*piece_);
    // `unlockSlot` would refuse as well, but silently; the test here lets the player see the
    // price.
    if (profile().money() < price) {
        TipUtil::getTip2(fmt::format("元宝不足、需要{}元宝解锁", price));
        return;
    }
    if (TipUtil::isBoxOpen()) {
        return;
    }
    // The callback keeps the piece that the question was about, even if another is picked before
    // the answer. The payment is checked again by `unlockSlot`.
    TipUtil::getTip3(fmt::format("确定花费{}元宝解锁槽?", price), true, guard([this, piece = piece_, slot] {
                         if (unlockSlot(profile(), *piece, slot)) {
                             save();
                         }
                         refresh();
                     }));
}

void InlayPage::chooseGem(int slot) {
    pickGem([this, slot](const Ptr<Gem>& gem) {
        // Tested here for the sake of the note, since `inlay` gives no reason when it refuses a
        // second gem of a kind.
        if (holdsKindOf(*piece_, *gem)) {
            return ItemAction{.note = "同种类型魂石只能嵌入1个"};
        }
        return ItemAction{.label = "嵌入", .run = [this, slot, gem] {
                              // There is no `refresh` here because `pickGem` wraps the action and
                              // adds it.
                              if (inlay(*profile().bagsData, *piece_, slot, *gem)) {
                                  replaceLine("", gem->effectText());
                                  save();
                              }
                          }};
    });
}

void InlayPage::offerRemoval(int slot, const Ptr<Gem>& gem) {
    const int price = removalPrice(*gem);
    ItemAction action{.label = "拆除", .note = fmt::format("消耗{}元宝", price)};
    // When the gold falls short the action stays empty, while the note still tells the price.
    if (profile().money() >= price) {
        action.run = [this, slot, gem] {
            if (removeGem(profile(), *piece_, slot)) {
                replaceLine(gem->effectText(), "");
                save();
            }
            // This popup does not come from `pickGem`, so the action has to redraw the page
            // itself.
            refresh();
        };
    }
    showPopup(gem, std::move(action));
}

void InlayPage::replaceLine(const std::string& from, const std::string& to) {
    // Changes the first line equal to `from` and leaves the others in place; without a match
    // nothing happens.
    if (auto* line = std::ranges::find(lines_, from); line != lines_.end()) {
        *line = to;
    }
}

} // namespace iron
