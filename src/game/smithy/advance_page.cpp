/*
 * Lets the player pick a weapon or piece of armour, shows it beside its next grade with the price,
 * and advances it on request. PutToJinjie() admits only pieces that can advance, and build() draws
 * the page from that choice. OktoJinjie() leaves the payment and the exchange to advance(), then
 * empties the page whether or not it succeeded.
 */
#include "game/smithy/advance_page.h"

#include "game/bag/popup_parts.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/goods/equipment.h"
#include "game/hero/base_hero_entity.h"
#include "game/smithy/advancement.h"

#include <fmt/format.h>

#include <map>

namespace iron {

namespace {

void showGrade(TextField& line, const Equipment& piece) {
    static const std::map<std::string, Color> kColours{
        {"铁器", 0xFFFFFF}, {"名器", 0x00FF00}, {"宝器", 0x0000FF}, {"仙器", 0xFF00FF}, {"神器", 0xFF6600}};
    line.text = fmt::format("{}({})", piece.data->_name, piece.qualityName());
    // at() throws for a quality that is not among the five listed, so a new quality needs a colour
    // here.
    line.style.color = kColours.at(piece.qualityName());
    // Only the deep blue is lost on the dark well.
    if (piece.qualityName() == "宝器") {
        edgeForContrast(line);
    }
}

} // namespace

void AdvancePage::build(Container& content) {
    const auto next = preview();
    addExchange(content,
                {.key = "jj", .hint = "添加\n装备", .before = piece_.get(), .after = next, .pick = [this] {
                     pickEquipment(Pieces::WeaponAndArmour,
                                   [this](const auto& piece) { PutToJinjie(piece); });
                 }});
    addTitle(content, "进阶下一级装备");
    const auto [now, then] = addChange(content, "", next ? next->displayName() : "");
    if (piece_) {
        // `next` is set exactly when `piece_` is, so this one test covers both.
        showGrade(*now, *piece_);
        showGrade(*then, *next);
    }
    const int price = piece_ ? getjjxiaohao(*piece_) : 0;
    // False without a piece, although the price then reads 0.
    const bool affordable = piece_ && profile().money() >= price;
    addCost(content, 232, "消耗元宝：", piece_ ? std::to_string(price) : "", !affordable);
    // The action is an empty function when no piece is chosen or the gold is short.
    addCommit(content, "进阶", "jjbtn", {kTerms.centre().x, 328},
              affordable ? [this] { OktoJinjie(); } : std::function<void()>());
}

Ptr<Equipment> AdvancePage::preview() const {
    if (!piece_) {
        return nullptr;
    }
    auto next = getNextjjeq(*piece_);
    // Copied for display only; advance() makes its own next piece and leaves this one unused.
    next->starLevel = piece_->starLevel;
    next->stoneArr = piece_->stoneArr;
    return next;
}

void AdvancePage::PutToJinjie(const Ptr<Equipment>& piece) {
    const auto refusal = advanceRefusal(*piece);
    if (refusal) {
        TipUtil::getTip1(*refusal);
    }
    // A refused piece also clears an earlier choice, so preview() never meets a piece without a
    // next grade.
    piece_ = refusal ? nullptr : piece;
}

void AdvancePage::OktoJinjie() {
    if (advance(profile(), *piece_)) {
        // Only after a success, when the worn piece has been replaced.
        Consts::hero->changeCloth();
        TipUtil::getTip1("进阶成功");
        save();
    }
    clearChoice();
    refresh();
}

} // namespace iron
