/*
 * Runs the bag screen: a tab sets `list_`, `Updatecurpanel` fills the page from that list, and an
 * item opens a popup that fits its type. The popup's actions change the hero's package data, which
 * the screen reads afresh at each redraw, so a change has to be followed by `Updatecurpanel` to
 * become visible. Leaving the screen saves the game and then updates the hero's clothes.
 */
#include "game/bag/backpack.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/bag/equipment_actions.h"
#include "game/bag/package_panel.h"
#include "game/bag/paged_cells.h"
#include "game/bag/special_tip.h"
#include "game/bag/tool_tip.h"
#include "game/core/consts.h"
#include "game/core/myscroll.h"
#include "game/core/tip_util.h"
#include "game/goods/equipment.h"
#include "game/goods/gem.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"

#include <fmt/format.h>

namespace iron {

namespace {

constexpr PagedCells kCells{.columns = 6};
constexpr Rect kWell{60, 152, 840, 378};

// Needs a living `Consts::hero`; there is no null check here.
PackageData& bags() {
    return *Consts::hero->data.bagsData;
}

// The toast means a full warehouse. A piece that has already left the bag also counts as success
// and passes silently.
void putInHandler(const Equipment& piece) {
    if (!store(bags(), piece)) {
        TipUtil::getTip1("仓库已满");
    }
}

void takeOutHandler(const Equipment& piece) {
    if (!takeOut(bags(), piece)) {
        TipUtil::getTip1("背包满了、出仓不了");
    }
}

} // namespace

Ptr<TBEntity> PackagePanel::makePanel() {
    return make<Backpack>();
}

Backpack::Backpack() : HeroScreen(Tab::Bag) {
    ui::tabs(*this,
             {.labels = {"装备", "仓库", "道具"},
              .at = {96, kWell.y - 43},
              .tabWidth = 140,
              .names = {"zb", "ck", "cl"}},
             [this](int tab) {
                 // The tab index becomes a `List` directly, so the labels above must stay in the
                 // order of that enum.
                 list_ = static_cast<List>(tab);
                 Updatecurpanel();
             });
    ui::inset(*this, kWell)->name = "baispr";
    addPurse({90, 540});
    sellAll_ = ui::button(*this,
                          {.label = "一键出售",
                           .at = {690, 536},
                           .texture = "btnredwide0000",
                           .scale = 0.92,
                           .name = "allclear"},
                          [this] { askToSellAll(); });

    // Comes after the button is made, because the refresh sets the visibility of `sellAll_`.
    Updatecurpanel();
    const Size view = kCells.view();
    scroller_ = add<Myscroll>(page_, view.width, view.height, PagedCells::kPages);
    // Subtracts the offset of the inner `_scroll`, so that the cells, not the outer container,
    // start 18 below the top of the well (y = 170) and are centred on x = 480.
    scroller_->moveTo(Point{kWell.centre().x - view.width / 2, kWell.y + 18} -
                      Point{scroller_->_scroll->x, scroller_->_scroll->y});
}

void Backpack::update() {
    HeroScreen::update();
    scroller_->OnEnterFrame();
}

void Backpack::removed() {
    HeroScreen::removed();
    GameSaveAndLoad::getInstance().gameSave();
    // The save does not depend on a hero, but the clothes do, and the hero may be gone when the
    // screen is removed.
    if (Consts::hero) {
        Consts::hero->changeCloth();
    }
}

void Backpack::Updatecurpanel() {
    // Selling everything empties the equipment bag, so the button is hidden on the other two
    // lists.
    sellAll_->visible = list_ == List::Bag;
    kCells.fill(*page_, shownItems(), [this](const auto& item) { showItem(item); });
}

// Returns a fresh vector of shared pointers, so the items on show are not tied to the package
// lists, which actions may change.
std::vector<Ptr<BaseGoods>> Backpack::shownItems() const {
    if (list_ == List::Materials) {
        return {bags().specialArray.begin(), bags().specialArray.end()};
    }
    const auto& pieces = list_ == List::Bag ? bags().equipmentArray : bags().repositoryArray;
    return {pieces.begin(), pieces.end()};
}

void Backpack::showItem(const Ptr<BaseGoods>& item) {
    if (const auto piece = std::dynamic_pointer_cast<Equipment>(item)) {
        showEquipment(piece);
    } else if (const auto boxes = std::dynamic_pointer_cast<Hunshibox>(item)) {
        // The action captures `boxes` by value and so keeps the stack alive while `openBoxes`
        // removes it from the package.
        SpecialTip::getInstance().gettip(
            *this, *boxes,
            {.label = boxes->number > 1 ? "全部开启" : "开启", .run = [this, boxes] { open(*boxes); }});
    } else {
        SpecialTip::getInstance().gettip(*this, *item);
    }
}

void Backpack::showEquipment(const Ptr<Equipment>& piece) {
    // The popup closes before the redraw, since its piece may have moved or been sold.
    const auto finish = [this] {
        ToolTip::getInstance().Closethis();
        Updatecurpanel();
    };
    EquipmentActions actions;
    actions.wear = [finish](const auto& shown) {
        // A piece of another hero is refused, and the popup then stays open.
        if (equipHandler(*shown)) {
            finish();
        }
    };
    actions.sell = [finish](const auto& shown) {
        sellHandler(Consts::hero->data, *shown);
        finish();
    };
    // Fixed when the popup opens: it fills one of the two slots, `store` or `takeOut`, and leaves
    // the other as it was, so the popup can tell which move applies.
    const bool inBag = list_ == List::Bag;
    (inBag ? actions.store : actions.takeOut) = [inBag, finish](const auto& shown) {
        inBag ? putInHandler(*shown) : takeOutHandler(*shown);
        finish();
    };
    ToolTip::getInstance().show(*this, piece, std::move(actions));
}

void Backpack::open(const Hunshibox& boxes) {
    // A null result covers both several boxes and a stack that is already gone; neither brings a
    // toast, but the page is redrawn in any case.
    if (const auto gem = openBoxes(bags(), boxes)) {
        TipUtil::getTip1("获得：" + gem->itemName);
    }
    Updatecurpanel();
}

void Backpack::askToSellAll() {
    if (bags().equipmentArray.empty()) {
        TipUtil::getTip1("没有可出售装备");
        return;
    }
    // The sum is worked out for the question; `sellBag` adds up the pieces again when the player
    // agrees.
    TipUtil::getTip3(fmt::format("出售所有装备将可获得:{}元宝", bagWorth(bags())), true, guard([this] {
                         sellBag(Consts::hero->data);
                         Updatecurpanel();
                     }));
}

} // namespace iron
