#include "game/village/purchase.h"

#include "game/account/game_save_and_load.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/net/base_business.h"
#include "game/net/net_settings.h"
#include "game/net/user_data_service.h"
#include "game/village/shop_counter.h"
#include "platform/animation_clock.h"
#include "platform/device_store.h"
#include "wire/json.h"

#include <fmt/format.h>

#include <map>

namespace iron {
namespace {

constexpr double kRetrySeconds = 3;

/// Elsewhere the spinner waits for something else.
bool isShopWaiting() {
    return ChangeWorld::runningKey() == ChangeWorld::SHOP_WORLD && TipUtil::waittime > 0;
}

std::string runningCharacter() {
    return Consts::hero ? fmt::format("{} {} {} {} {}", Consts::uid, UserDataService::platform(),
                                      Consts::saveIndex, Consts::saveid, Consts::role)
                        : "";
}

/// The orders that have no answer yet. Any of them may have been paid for, so they are kept on the device
/// and asked about again; the server charges a mark only once.
class OrderBook : private Owner {
public:
    OrderBook() {
        const wire::Json stored =
            wire::parseJson(DeviceStore::read(storeName_).value_or("")).value_or(wire::Json());
        for (const wire::Json& row : stored) {
            open_[wire::looseText(row, "Sendmark")] = {
                {wire::looseText(row, "Id"), wire::looseInt(row, "Num"), wire::looseInt(row, "Spread")},
                wire::looseText(row, "Buyer")};
        }
    }

    void place(const Order& order) {
        const std::string mark = newRequestMark();
        open_[mark] = {order, runningCharacter()};
        store();
        ask(mark);
    }

    void resume() {
        for (const auto& [mark, entry] : open_) {
            if (!entry.asking) {
                ask(mark);
            }
        }
    }

private:
    struct Entry {
        Order order;
        std::string buyer;
        bool asking = false; ///< A request is under way, or the timer for the next.
        bool waitEnded = false;
    };

    void ask(const std::string& mark) {
        Entry& entry = open_.at(mark);
        entry.asking = entry.buyer == runningCharacter();
        if (entry.asking) {
            UserDataService::BuySomthing(Consts::uid, entry.order.goodsId, entry.order.count, mark,
                                         entry.order.spread,
                                         [this, mark, ask = GameSaveAndLoad::getInstance().askBalance()](
                                             const auto& answer) { settle(mark, answer, ask); });
        }
    }

    void settle(const std::string& mark, const std::optional<PurchaseAnswer>& answer, std::uint64_t asked) {
        // An answer about another order is none about this one, which may have been paid.
        if (!answer || answer->Sendmark != mark || open_.at(mark).buyer != runningCharacter()) {
            // The player is not kept waiting while the order is asked about again.
            if (!std::exchange(open_.at(mark).waitEnded, true) && isShopWaiting()) {
                TipUtil::HideWaitTip();
                TipUtil::getTip2(TipUtil::kTimeOutText);
            }
            return AnimationClock::delayCall(*this, kRetrySeconds, [this, mark] { ask(mark); });
        }
        const Order order = open_.extract(mark).mapped().order;
        store();
        if (isShopWaiting()) {
            TipUtil::HideWaitTip();
        }
        if (answer->Result != 1) {
            return TipUtil::getTip1("购买失败");
        }
        // Before the delivery, whose save carries a copy of the balance.
        GameSaveAndLoad::getInstance().setTicketFrom(answer->Ticket, asked);
        ShopCounter::deliver(order, *answer);
    }

    void store() const {
        if (open_.empty()) {
            return DeviceStore::erase(storeName_);
        }
        wire::Json rows = wire::Json::array();
        for (const auto& [mark, entry] : open_) {
            rows.push_back({{"Sendmark", mark},
                            {"Id", entry.order.goodsId},
                            {"Num", entry.order.count},
                            {"Spread", entry.order.spread},
                            {"Buyer", entry.buyer}});
        }
        DeviceStore::write(storeName_, wire::writeJson(rows));
    }

    std::string storeName_ = "orders " + NetSettings::serverKey;
    std::map<std::string, Entry> open_; ///< By mark.
};

} // namespace

void purchase(const Order& order) {
    TipUtil::getWaitTip();
    lastingState<OrderBook>().place(order);
}

void resumePurchases() {
    lastingState<OrderBook>().resume();
}

} // namespace iron
