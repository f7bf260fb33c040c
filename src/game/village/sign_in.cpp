/*
 * Builds the month's sign-in calendar as a panel of three sliding pages and hands out its gifts.
 * The constructor lays days and gifts into one container, puts that into the scroller, adds the
 * claim button and lets IsCanlinqu set the first state. What is shown follows from two profile
 * fields, signNum and the signlinqu flags. Linqu changes only the flags and grants the goods,
 * after which IsCanlinqu sets glows, stamps and button anew from the profile.
 */
#include "game/village/sign_in.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/myscroll.h"
#include "game/core/tip_util.h"
#include "game/goods/getspecial.h"
#include "game/hero/base_hero_entity.h"
#include "game/net/server_timer_util.h"
#include "wire/tables.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace iron {
namespace {

/// The counted days at which the gifts open.
constexpr std::array kGiftDays{1, 5, 10, 11, 15, 20, 21, 25, 30};

constexpr Size kWindow{900, 530};
constexpr Size kView{740, 330};
// The distance from one page's start to the next. It includes the scroller's own gap, so positions
// must be worked out with this and not with the bare view width.
constexpr double kPageWidth = kView.width + Myscroll::kPageGap;
constexpr int kPages = 3;
constexpr int kDaysPerPage = 10;
constexpr int kGiftsPerPage = 3;
constexpr double kDayY = 54;
constexpr double kGiftY = 214;

HeroData& profile() {
    return Consts::hero->data;
}

// A signNum of 0 counts as 1 here, so the first gift is open before any day has been counted. With
// signNum 11, gifts 0 to 3 (days 1, 5, 10 and 11) are open, and those not yet taken can be
// claimed.
bool isClaimable(std::size_t gift) {
    return std::max(profile().signNum, 1) >= kGiftDays[gift] && !profile().signlinqu[gift];
}

/// Days count from 1.
double dayX(int day) {
    // Each day sits in the middle of its tenth of a page. Day 10 is on page 0 at 9.5 * 74 = 703;
    // day 11 is on page 1, 37 past that page's start.
    const int page = (day - 1) / kDaysPerPage;
    return page * kPageWidth + ((day - 1) % kDaysPerPage + 0.5) * kView.width / kDaysPerPage;
}

/// A red thread from a day down to its gift.
void addThread(Container& calendar, double fromX, double toX, Color colour) {
    constexpr double kWidth = 3;
    constexpr double kBendY = 112;
    // Down from the day, across at the bend, and down to the gift. The middle part is one thread
    // width longer than the distance, which fills the corner at its far end; min and abs let the
    // gift lie on either side of the day.
    for (const Rect& part : {Rect{fromX, kDayY, kWidth, kBendY - kDayY},
                             Rect{std::min(fromX, toX), kBendY, std::abs(toX - fromX) + kWidth, kWidth},
                             Rect{toX, kBendY, kWidth, kGiftY - kBendY}}) {
        calendar.add<Quad>(part.width, part.height, colour)->moveTo({part.x - kWidth / 2, part.y});
    }
}

} // namespace

Signdo::Signdo() {
    // Linqu does not call gameSave itself; this callback does, before the world resumes.
    const auto window = ui::window(*this, {.title = "每日签到", .size = kWindow}, [] {
        GameSaveAndLoad::getInstance().gameSave();
        ChangeWorld::resume();
    });
    // Month counts from 0, so 0 is shown as month 1.
    ui::ribbon(*window, fmt::format("{}月份", Consts::sertimer().Month + 1), {70, 44});
    ui::inset(*window, {70, 86, kView.width + 20, kView.height + 10});

    const auto calendar = make<Container>();
    // Rows are matched to kGiftDays and to the signlinqu flags by position alone. Their order
    // therefore matters, and there must be no more rows than gift days.
    const pugi::xml_document Signxml = wire::parsedTable("sign_gifts");
    for (int index = 0; const pugi::xml_node row : Signxml.document_element()) {
        addGift(*calendar, index++,
                Getspecial::Getgoods(row.attribute("id").as_int(), row.attribute("num").as_int()));
    }
    calendar->add<Quad>(kPages * kPageWidth, 3, ui::colour::kFadedInk)->y = kDayY - 45; // The lanterns' rope.
    // Thirty lanterns whatever the length of the month. They come after the rope and the threads,
    // so that they are drawn over both.
    for (int day = 1; day <= kPages * kDaysPerPage; ++day) {
        addDay(*calendar, day);
    }
    myscroll_ = window->add<Myscroll>(calendar, kView.width, kView.height, kPages, true, false, false);
    myscroll_->moveTo({40, 51});
    myscroll_->leftbtn->x = 28;
    myscroll_->rightbtn->x = kView.width + 52;
    // Opens on the page of the last counted day: signNum 11 gives page 1. The clamp keeps 31 on
    // the last page instead of a fourth.
    myscroll_->showPage(std::clamp((profile().signNum - 1) / kDaysPerPage, 0, kPages - 1));

    linqubtn_ = ui::button(*window,
                           {.label = "领取",
                            .at = {kWindow.width / 2, 468},
                            .texture = "btnredwide0000",
                            .size = 28,
                            .centred = true,
                            .name = "linqubtn"},
                           [this] { Linqu(); });
    // Needs both the gifts and the button, so it comes last.
    IsCanlinqu();
}

void Signdo::update() {
    myscroll_->OnEnterFrame();
}

// The texture name is put together from kind and state: day 10, once counted, gives
// "qiandaojl10000", and day 3, not yet counted, gives "qiandaoicon00000". Node names count from 0,
// so day 10 is "qiandao9".
void Signdo::addDay(Container& calendar, int day) {
    const bool counted = profile().signNum >= day;
    ui::picture(calendar, {.texture = fmt::format("qiandao{}{}0000", day % kDaysPerPage == 0 ? "jl" : "icon",
                                                  counted ? 1 : 0),
                           .at = {dayX(day), kDayY},
                           .centred = true,
                           .name = fmt::format("qiandao{}", day - 1)});
    if (std::ranges::count(kGiftDays, day) > 0) {
        ui::label(calendar, {.text = std::to_string(day),
                             .at = {dayX(day), kDayY},
                             .size = 26,
                             .color = ui::colour::kCream,
                             .outline = 3,
                             .centred = true});
    }
}

void Signdo::addGift(Container& calendar, int index, Ptr<BaseGoods> goods) {
    const int day = kGiftDays[index];
    const int page = index / kGiftsPerPage;
    // Gift 3, for day 11, lies on page 1, 0.5 * 740 / 3 = 123.3 past its start. Each group of
    // three in kGiftDays falls within one page of ten days, so no thread crosses from page to
    // page.
    const Point centre{page * kPageWidth + (index % kGiftsPerPage + 0.5) * kView.width / kGiftsPerPage,
                       kGiftY};
    // Added before the pictures, which then cover the thread's lower end.
    addThread(calendar, dayX(day), centre.x, profile().signNum >= day ? ui::colour::kDarkRed : 0xB89868);

    const auto glow =
        ui::picture(calendar, {.texture = "faguan0000", .at = centre, .scale = 1.1, .centred = true});
    ui::picture(calendar, {.texture = "gift0000", .at = centre, .centred = true});
    const auto icon = calendar.addChild(goods->makeIcon());
    icon->name = fmt::format("gift{}", index);
    ui::centreAt(*icon, centre + Point{0, 18});
    ui::label(calendar, {.text = fmt::format("{}x{}", goods->displayName(), goods->number),
                         .at = centre + Point{0, 94},
                         .color = ui::colour::kInk,
                         .centred = true});
    const auto stamp = ui::picture(calendar, {.texture = "yilinquimg0000",
                                              .at = centre + Point{16, 34},
                                              .centred = true,
                                              .name = fmt::format("fentiao{}", index)});
    // The goods are moved only now, because icon and label above still read them. Gifts arrive in
    // ascending index, so a position in giftarr_ is also the index of its day and of its flag.
    giftarr_.push_back({std::move(goods), glow, stamp});
}

// Safe to repeat at any time, as it starts from a disabled button and enables it if at least one
// gift can be claimed.
void Signdo::IsCanlinqu() {
    linqubtn_->enabled = false;
    for (std::size_t i = 0; i < giftarr_.size(); ++i) {
        giftarr_[i].glow->visible = isClaimable(i);
        giftarr_[i].stamp->visible = profile().signlinqu[i];
        linqubtn_->enabled |= isClaimable(i);
    }
    linqubtn_->setUpState(linqubtn_->enabled ? "btnredwide0000" : "btnredwide0001");
}

// One press takes every open gift. Each flag is set along with its grant, so isClaimable refuses
// that gift from then on, and the closing IsCanlinqu disables the button until another day opens
// one.
void Signdo::Linqu() {
    std::string remstr;
    for (std::size_t i = 0; i < giftarr_.size(); ++i) {
        if (isClaimable(i)) {
            profile().signlinqu[i] = true;
            Getspecial::Savegoods(giftarr_[i].goods);
            remstr += fmt::format("{}: {} ", giftarr_[i].goods->displayName(), giftarr_[i].goods->number);
        }
    }
    TipUtil::getTip1("获得" + remstr);
    IsCanlinqu();
}

} // namespace iron
