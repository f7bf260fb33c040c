/*
 * Builds the entry window of one story level from the hero's profile and the drop table. The
 * constructor stores the level first, as addDrops and addMode both read it, then lays out the
 * drops, the plays left and one card for each mode. Each card's button is settled at that moment
 * and is not refreshed while the panel is open. An open card leads through goLevel to enterStage
 * with the level and the mode.
 */
#include "game/levelflow/difficulty_panel.h"

#include "game/bag/item_cell.h"
#include "game/bag/special_tip.h"
#include "game/core/consts.h"
#include "game/goods/equipment.h"
#include "game/goods/getspecial.h"
#include "game/hero/base_hero_entity.h"
#include "game/levelflow/map_cards.h"
#include "game/levelflow/play_rules.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace iron {
namespace {

// Level 1 is at index 0, and a level outside the table makes `at` throw in the constructor.
constexpr std::array kTitles{"第一关 刘家村", "第二关 野竹林", "第三关 祭坛",   "第四关 王允府",
                             "第五关 玫瑰园", "第六关 吕布府", "第七关 虎牢关", "第八关 城镇街道",
                             "第九关 董卓府", "第十关 桃园"};

struct Mode {
    const char* title;
    const char* note;
    const char* card;
    std::string_view key; ///< Ends the names of its buttons.
};

// Mode numbers run from 1, so mode 1 is the row at index 0.
constexpr std::array<Mode, 3> kModes{{{"愤怒模式", "怒气伤害提高100%", "easyimg", "maoxian"},
                                      {"正常模式", "", "normalimg", "wushuan"},
                                      {"火力全开", "技能CD缩减至0", "hardimg", "chuanshuo"}}};

constexpr int kDropCells = 4;
constexpr int kFirstRewardId = 500;

/// What the level can drop for this hero.
std::vector<Ptr<BaseGoods>> readxml1(int level) {
    std::vector<Ptr<BaseGoods>> drops;
    const auto document = assets().getXml("eqshoweasy");
    if (!document) {
        throw std::runtime_error("the document \"eqshoweasy\" is not loaded");
    }
    // A level without an element gives an empty node, and so no drops rather than an error.
    for (const pugi::xml_node entry : document->child("goods").child(fmt::format("level{}", level).c_str())) {
        if (entry.attribute("role").as_int() == Consts::role) {
            const int id = entry.attribute("id").as_int();
            // The id alone decides the kind: 499 is made as equipment with its `eq` attribute,
            // while 500 goes to Getspecial with a count of 1.
            drops.push_back(id < kFirstRewardId ? Equipment::create(id, entry.attribute("eq").as_int())
                                                : Getspecial::Getgoods(id, 1));
        }
    }
    return drops;
}

} // namespace

DifficultyPanel::DifficultyPanel(int level) : selectindex_(level) {
    Container& window = *ui::window(*this, {.title = kTitles.at(level - 1), .size = kMapWindow},
                                    [this] { removeFromParent(true); });
    ui::inset(window, {38, 42, 824, 100});
    addDrops(window);
    // Held at 0, so that a count above the daily limit does not show as a negative number.
    const int left = std::max(kLevelPlaysPerDay - playsToday(Consts::hero->data, level), 0);
    ui::label(window, {.text = "剩余进入次数:",
                       .at = {604, 72},
                       .box = {170, 40},
                       .color = ui::colour::kInk,
                       .align = HAlign::Right});
    ui::label(window, {.text = fmt::format("{}/{}", left, kLevelPlaysPerDay),
                       .at = {778, 72},
                       .box = {70, 40},
                       .size = 32,
                       .color = ui::colour::kDarkRed});
    for (int mode = 1; mode <= 3; ++mode) {
        addMode(window, mode);
    }
}

void DifficultyPanel::addDrops(Container& window) {
    ui::ribbon(window, "掉落  物品:", {46, 75});
    std::vector<Ptr<BaseGoods>> drops = readxml1(selectindex_);
    // Gives exactly four cells: missing drops become null items with an empty cell, and drops
    // after the fourth are cut off.
    drops.resize(kDropCells);
    for (int i = 0; const Ptr<BaseGoods>& item : drops) {
        const auto cell = window.add<ItemCell>(item.get());
        // The cells stand 90 apart, at x 236, 326, 416 and 506.
        cell->moveTo({236 + 90 * i++, 52});
        if (item) {
            // The handler holds its own Ptr, which keeps the item alive after the local list is
            // gone.
            cell->tapped.connect(*this, [this, item] { showItemPopup(*this, item); });
        }
    }
}

void DifficultyPanel::addMode(Container& window, int mode) {
    HeroData& profile = Consts::hero->data;
    const auto& [title, note, cardName, key] = kModes.at(mode - 1);
    EntryCard& card = *window.add<EntryCard>(mode - 1, 152, title, fmt::format("mode{}0000", mode),
                                             bestScores(profile, mode).at(selectindex_ - 1));
    card.name = cardName;
    card.addNote(note, 226);
    // The order of the cases matters: a mode that is not open yet says so even when the day's
    // plays are used up. Mode 2 skips that test, so it is open from the start. Plays are counted
    // by level and not by mode, so reaching the limit locks all the open modes together.
    if (mode != 2 && !extraModesOpen(profile, selectindex_)) {
        card.addButton("未开放", fmt::format("btn_shade{}", key), false, {});
    } else if (playsToday(profile, selectindex_) >= kLevelPlaysPerDay) {
        card.addLock(fmt::format("btn_lock{}", key));
    } else {
        // The key completes the texture name: mode 1 uses btn_maoxian here, btn_lockmaoxian when
        // locked and btn_shademaoxian when not open.
        card.addButton("进入", fmt::format("btn_{}", key), true, [this, mode] { goLevel(mode); });
    }
}

void DifficultyPanel::goLevel(int mode) const {
    enterStage(fmt::format("level{}", selectindex_), selectindex_, mode);
}

} // namespace iron
