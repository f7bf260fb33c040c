/*
 * Draws the shop window and passes each tap on a buy button to ShopCounter. PutBtn empties one
 * container, page_, and builds it anew for the chosen tab from the shop's tables. A purchase is
 * answered some time after the tap, so its results come back by two routes: update copies the gold
 * and tickets into their labels, and the specialSold signal rebuilds the offers while their tab is
 * open.
 */
#include "game/village/shop.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/goods/getspecial.h"
#include "game/hero/base_hero_entity.h"
#include "game/village/shop_counter.h"
#include "game/village/shop_rules.h"

#include <fmt/format.h>

namespace iron {
namespace {

// The sizes fit together: 848 less two margins of 10 leaves 828, which is one VIP row or three
// cells and two gaps (3 * 272 + 2 * 6). The height left is 414, for five VIP rows or four rows of
// cells. Change one of them and the others must follow.
constexpr Rect kWell{26, 88, 848, 434};
constexpr double kMargin = 10;
constexpr Size kVipRow{828, 78};
constexpr Size kItemCell{272, 99};
constexpr double kGap = 6;

std::string caption(const BaseGoods& goods) {
    return fmt::format("{}x{}", goods.displayName(), goods.number);
}

} // namespace

ShopEntitydo::ShopEntitydo() {
    const auto window = ui::window(*this, {.title = "商城"}, ChangeWorld::resume);
    ui::tabs(*window,
             {.labels = {"vip礼包", "道具", "今日特价"},
              .at = {36, kWell.y - 44},
              .names = {"viplb", "clcs", "jrtj"}},
             [this](int tab) { PutBtn(static_cast<Tab>(tab)); });
    goldtxt_ = ui::currency(*window, ui::Currency::Gold, {434, 49}, "", 168);
    goldtxt_->name = "goldtxt";
    tickettxt_ = ui::currency(*window, ui::Currency::Tickets, {610, 49}, "", 136);
    tickettxt_->name = "tickettxt";
    ui::button(*window,
               {.label = "刷新点券",
                .at = {808, 64},
                .texture = "btngreen0000",
                .size = 22,
                .scale = 0.85,
                .centred = true},
               [] { GameSaveAndLoad::getInstance().Gettictets(); });

    ui::inset(*window, kWell);
    page_ = window->add<Container>();
    page_->moveTo({kWell.x + kMargin, kWell.y + kMargin});
    // PutBtn fills page_, so it comes after the container is made. The update that follows puts
    // figures in the labels at once, not a frame later.
    PutBtn(Tab::Vip);
    update();
}

void ShopEntitydo::update() {
    goldtxt_->text = std::to_string(Consts::hero->data.money());
    tickettxt_->text = std::to_string(GameSaveAndLoad::getInstance().ticket());
}

void ShopEntitydo::PutBtn(Tab tab) {
    page_->removeChildren(true);
    // Dropped on each change of tab: otherwise an offer delivered late would throw the player back
    // to the specials from another tab, and each rebuild would add one more connection.
    ShopCounter::specialSold.disconnect(*this);
    int index = 0;
    switch (tab) {
    case Tab::Vip:
        for (const wire::ShopRow& row : wire::vipRows()) {
            addVipRow(row, index++ * (kVipRow.height + kGap));
        }
        break;
    case Tab::Items:
        for (const wire::ShopRow& row : wire::itemRows()) {
            constexpr ui::Grid kCells{.columns = 3,
                                      .step = {kItemCell.width + kGap, kItemCell.height + kGap}};
            addItemCell(row, kCells.cell(index++));
        }
        break;
    case Tab::Specials:
        // The two centres lie 190 to either side of 414, the middle of the 828 wide page, and at
        // half its height of 414.
        addSpecial(0, {224, 207});
        addSpecial(1, {604, 207});
        ShopCounter::specialSold.connect(*this, [this] { PutBtn(Tab::Specials); });
        break;
    }
}

void ShopEntitydo::addVipRow(const wire::ShopRow& row, double y) {
    // The level goes into the texture name as its last digit, so the name only works for levels of
    // one digit.
    const int level = Isvip(row) - kVipCodeBase;
    const double middle = y + kVipRow.height / 2;
    ui::inset(*page_, {0, y, kVipRow.width, kVipRow.height}, ui::Tone::Dark);
    ui::picture(
        *page_,
        {.texture = fmt::format("vipicon000{}", level), .at = {62, middle}, .scale = 1.25, .centred = true});
    ui::picture(*page_, {.texture = "libaozi0000", .at = {160, middle}, .centred = true});
    ui::label(*page_, {.text = row.description,
                       .at = {226, y + 14},
                       .box = {440, 54},
                       .size = 20,
                       .color = ui::colour::kCream,
                       .align = HAlign::Left,
                       .vAlign = VAlign::Top});
    ui::button(*page_,
               {.label = fmt::format("点券{}", row.price),
                .at = {748, middle},
                .size = 22,
                .centred = true,
                .name = row.key},
               [&row] { ShopCounter::BuyVip(row); });
}

// The row must name goods that Getspecial can make, since the caption and the icon are taken from
// them. The same goods object gives both.
void ShopEntitydo::addItemCell(const wire::ShopRow& row, Point at) {
    const auto goods = Getspecial::Getgoods(row.id, row.num);
    ui::inset(*page_, {at.x, at.y, kItemCell.width, kItemCell.height}, ui::Tone::Dark);
    const Point centre = ui::slot(*page_, at + Point{11, 10})->bounds().centre();
    const auto icon = page_->addChild(goods->makeIcon());
    // Multiplies the icon's own scale instead of replacing it, so that icons of different scales
    // keep their proportions.
    icon->setScale(icon->scaleX * 1.15);
    ui::centreAt(*icon, centre);
    ui::label(*page_, {.text = caption(*goods),
                       .at = at + Point{94, 11},
                       .box = {170, 28},
                       .size = 20,
                       .color = ui::colour::kCream});
    ui::button(*page_,
               {.label = fmt::format("点券{}", row.price),
                .at = at + Point{179, 66},
                .size = 23,
                .scale = 0.92,
                .centred = true,
                .name = row.key},
               [&row] { ShopCounter::BuyDaoju(row); });
}

void ShopEntitydo::addSpecial(int slot, Point centre) {
    // This call may draw a new pair and clear istejiabuy, so it has to come before the flag is
    // read; the other way round, yesterday's sold mark would show on today's offer.
    const wire::ShopRow& row = *ShopCounter::todaysSpecials()[slot];
    const bool bought = Consts::hero->data.istejiabuy[slot];
    const auto goods = Getspecial::Getgoods(row.id, row.num);
    const Point shelf = centre + Point{0, -30};

    ui::picture(*page_, {.texture = "tejiakuang0000", .at = centre, .centred = true});
    // The picture behind the shelf is visible only while the offer can still be bought.
    ui::picture(*page_, {.texture = "faguan0000", .at = shelf, .scale = 1.3, .centred = true})->visible =
        !bought;
    ui::picture(*page_, {.texture = "lotterykuang0000", .at = shelf, .scale = 1.35, .centred = true});
    const auto icon = page_->addChild(goods->makeIcon());
    icon->setScale(icon->scaleX * 1.5);
    ui::centreAt(*icon, shelf);
    ui::label(*page_, {.text = caption(*goods),
                       .at = centre + Point{0, 72},
                       .box = {260, 36},
                       .size = 27,
                       .color = ui::colour::kCream,
                       .outline = 2,
                       .centred = true});
    // A sold offer keeps its button, and Tejiabuy answers the tap with a toast. The slot in the
    // name tells the two buttons apart even if both rows have the same key.
    ui::button(*page_,
               {.label = fmt::format("{}点券", row.price),
                .at = centre + Point{0, 134},
                .texture = bought ? "btnredwide0001" : "btngoldwide0000",
                .centred = true,
                .name = bought ? "maiguo" : fmt::format("{}{}", row.key, slot)},
               [slot] { ShopCounter::Tejiabuy(slot); });
}

} // namespace iron
