/*
 * Sells in two halves. The Buy methods and Tejiabuy check the profile and the balance and end in
 * purchase, granting nothing; deliver hands over the goods once the order is paid. Delivery may
 * come much later, so it works out the kind of goods again from the order's id. Both halves use
 * the day's two offers and their sold marks, which are kept in the profile and renewed by
 * todaysSpecials.
 */
#include "game/village/shop_counter.h"

#include "game/account/game_save_and_load.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/goods/getspecial.h"
#include "game/hero/base_hero_entity.h"
#include "game/net/answers.h"
#include "game/net/server_timer_util.h"
#include "game/village/purchase.h"
#include "game/village/shop_rules.h"
#include "platform/random.h"

#include <fmt/format.h>

namespace iron {
namespace {

using wire::ShopRow;

HeroData& profile() {
    return Consts::hero->data;
}

// Looks only at the balance known here, to spare a pointless request; the server's answer decides
// the purchase.
bool canPay(int price) {
    return GameSaveAndLoad::getInstance().ticket() >= price;
}

// An upgradePrice of 0 means a purchase at the row's full price. It travels as the order's spread.
void SureBuyVip(const ShopRow& row, int upgradePrice) {
    if (!canPay(upgradePrice > 0 ? upgradePrice : row.price)) {
        return TipUtil::getTip1("点券不足");
    }
    purchase({std::to_string(row.id), 1, upgradePrice});
}

void SurebuyDaoju(const ShopRow& row, int quantity) {
    if (!canPay(row.price * quantity)) {
        return TipUtil::getTip1("点券不足,购买失败");
    }
    // The order counts single goods, not packs: a row of 10 bought 3 times asks for 30 and needs
    // three times the price.
    purchase({std::to_string(row.id), row.num * quantity});
}

// The prefix keeps an offer apart from ordinary goods with the same id, so that deliver finds no
// plain row for it.
std::string specialId(const ShopRow& row) {
    return fmt::format("{}{}", wire::kSpecialPrefix, row.id);
}

const ShopRow* rowOf(const Order& order, const std::vector<ShopRow>& rows) {
    const auto row =
        std::ranges::find(rows, order.goodsId, [](const ShopRow& each) { return std::to_string(each.id); });
    return row == rows.end() ? nullptr : &*row;
}

void grantVip(const ShopRow& row) {
    Getspecial::Savegoods(Getspecial::Getgoods(row.id, 1));
    TipUtil::getTip1("购买成功");
}

void grantItem(const ShopRow& row, const PurchaseAnswer& answer) {
    // Made from what the server says was bought, not from the order.
    const auto goods = Getspecial::Getgoods(answer.Id, answer.Num);
    Getspecial::Savegoods(goods);
    if (goods) {
        GameSaveAndLoad::statistic("goumai", fmt::format("{}{}{}", Consts::uname, row.name, answer.Num));
        TipUtil::getTip1("购买成功");
    }
}

void grantSpecial(const Order& order, const PurchaseAnswer& answer) {
    // A late answer may find another day's offers.
    for (int slot = 0; const ShopRow* offer : ShopCounter::todaysSpecials()) {
        // An offer counts as sold only if both id and number match. The |= keeps a mark that is
        // already set when the order was for the other slot.
        profile().istejiabuy[slot++] |= specialId(*offer) == order.goodsId && offer->num == order.count;
    }
    const auto goods = Getspecial::Getgoods(answer.Id, answer.Num);
    Getspecial::Savegoods(goods);
    if (goods) {
        TipUtil::getTip2(fmt::format("恭喜成功获得：{}x{}", goods->displayName(), goods->number));
    }
    // Sent after the marks are set, because the shop reads them as it rebuilds the tab.
    ShopCounter::specialSold.emit();
}

} // namespace

void ShopCounter::BuyVip(const ShopRow& row) {
    const ServerTimerUtil& clock = Consts::sertimer();
    // Year 0 means that there is no server time yet, and the upgrade price depends on the server's
    // day.
    if (clock.Year == 0) {
        return TipUtil::getTip1("操作失败，检查网络是否连接");
    }
    if (profile().vip >= Isvip(row)) {
        const bool highest = &row == &wire::vipRows().back();
        return TipUtil::getTip1(highest ? "你拥有的vip等级已经最高"
                                        : "当前拥有不低于此等级的vip,可到更高等级处升级");
    }
    const int upgradePrice =
        getVipUpmoney(row, profile().vip, profile().vipBuyTimer, static_cast<double>(clock.startOfDayMs()));
    // The price is captured with the row, so the one confirmed is the one that was shown.
    TipUtil::getTip3(upgradePrice > 0 ? fmt::format("你当前vip升级到{}需要花费{}点券", row.key, upgradePrice)
                                      : fmt::format("花费{}点券购买{}礼包？", row.price, row.key),
                     true, [&row, upgradePrice] { SureBuyVip(row, upgradePrice); });
}

void ShopCounter::BuyDaoju(const ShopRow& row) {
    if (row.isEquipment()) {
        TipUtil::getTip3(fmt::format("购买{}\n\n花费点券:{}", row.name, row.price), true,
                         [&row] { SurebuyDaoju(row, 1); });
    } else {
        TipUtil::getaddTip("购买" + row.name, row.price, row.num, true,
                           [&row] { SurebuyDaoju(row, TipUtil::Addnum); });
    }
}

void ShopCounter::Tejiabuy(int slot) {
    const ShopRow& row = *todaysSpecials()[slot];
    if (canPay(1) && profile().istejiabuy[slot]) {
        return TipUtil::getTip1("今天特价卖完、明天再来吧");
    }
    if (!canPay(row.price)) {
        return TipUtil::getTip1("点券不足");
    }
    // Isvip gives 0 for goods that are no VIP level, and these skip the check.
    if (Isvip(row) != 0 && Isvip(row) <= profile().vip) {
        return TipUtil::getTip1("你已经拥有不低于此等级的vip了");
    }
    purchase({specialId(row), row.num});
}

void ShopCounter::deliver(const Order& order, const PurchaseAnswer& answer) {
    if (const ShopRow* level = rowOf(order, wire::vipRows())) {
        grantVip(*level);
    } else if (const ShopRow* item = rowOf(order, wire::itemRows())) {
        grantItem(*item, answer);
    } else {
        grantSpecial(order, answer);
    }
}

std::array<const ShopRow*, 2> ShopCounter::todaysSpecials() {
    std::vector<std::string>& keys = profile().tejiaarr;
    // Draws again on a new day, or when a stored key is absent from the table. Clearing isNewday
    // makes the pair last until the next reset; without it each call would draw another.
    if (profile().isNewday || keys.size() != 2 || !findSpecial(keys[0]) || !findSpecial(keys[1])) {
        // Drawn in a statement of its own, since C++ leaves the order in which arguments are
        // evaluated open.
        const double first = Random::next();
        keys = drawSpecials(first, Random::next());
        profile().istejiabuy = {};
        profile().isNewday = false;
    }
    return {findSpecial(keys[0]), findSpecial(keys[1])};
}

} // namespace iron
