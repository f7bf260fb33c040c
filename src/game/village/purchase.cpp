#include "game/village/purchase.h"

#include "game/account/game_save_and_load.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/net/net_settings.h"
#include "game/net/user_data_service.h"
#include "game/village/shop_counter.h"
#include "platform/animation_clock.h"
#include "platform/device_store.h"
#include "wire/json.h"

#include <fmt/format.h>

#include <map>
#include <random>

namespace iron {
namespace {

constexpr double kRetrySeconds = 3;

/// Not from the game's random source: the server takes a repeated mark for a repeated request, and a seed
/// would repeat them.
std::string newMark() {
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    constexpr std::size_t kLength = 10;
    std::random_device random;
    std::string mark(kLength, ' ');
    std::ranges::generate(mark, [&] { return kAlphabet[random() % kAlphabet.size()]; });
    return mark;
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
        const std::string mark = newMark();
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
    };

    void ask(const std::string& mark) {
        Entry& entry = open_.at(mark);
        entry.asking = entry.buyer == runningCharacter();
        if (entry.asking) {
            UserDataService::BuySomthing(Consts::uid, entry.order.goodsId, entry.order.count, mark,
                                         entry.order.spread,
                                         [this, mark](const auto& answer) { settle(mark, answer); });
        }
    }

    void settle(const std::string& mark, const std::optional<PurchaseAnswer>& answer) {
        if (!answer || open_.at(mark).buyer != runningCharacter()) {
            return AnimationClock::delayCall(*this, kRetrySeconds, [this, mark] { ask(mark); });
        }
        const Order order = open_.extract(mark).mapped().order;
        store();
        // Elsewhere the spinner waits for something else.
        if (ChangeWorld::runningKey() == ChangeWorld::SHOP_WORLD) {
            TipUtil::HideWaitTip();
        }
        if (answer->Result != 1 || answer->Sendmark != mark) {
            return TipUtil::getTip1("购买失败");
        }
        // Before the delivery, whose save carries a copy of the balance.
        GameSaveAndLoad::getInstance().setTicket(answer->Ticket);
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
