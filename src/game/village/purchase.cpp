#include "game/village/purchase.h"

#include "game/account/game_save_and_load.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/net/user_data_service.h"
#include "platform/animation_clock.h"

#include <fmt/format.h>

#include <random>

namespace iron {
namespace {

constexpr double kRetrySeconds = 3;

/// Not from the game's random source: the server takes a repeated mark for a repeated request, and a seed
/// would repeat them.
std::string newMark() {
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device random;
    std::string mark(10, ' ');
    std::ranges::generate(mark, [&] { return kAlphabet[random() % kAlphabet.size()]; });
    return mark;
}

std::string runningCharacter() {
    return Consts::hero ? fmt::format("{} {} {} {} {}", Consts::uid, UserDataService::platform(),
                                      Consts::saveIndex, Consts::saveid, Consts::role)
                        : "";
}

/// Kept alive by its request or its timer.
class Purchase : public Owner, public std::enable_shared_from_this<Purchase> {
public:
    Purchase(Order order, std::function<void(const PurchaseAnswer&)> grant)
        : order_(std::move(order)), grant_(std::move(grant)) {}

    void send() {
        if (runningCharacter() != buyer_) {
            return sendLater();
        }
        UserDataService::BuySomthing(
            Consts::uid, order_.goodsId, order_.count, mark_, order_.spread,
            [self = shared_from_this()](const auto& answer) { self->settle(answer); });
    }

private:
    /// A lost answer may have been paid for, and the server charges a mark only once.
    void sendLater() {
        AnimationClock::delayCall(*this, kRetrySeconds, [self = shared_from_this()] { self->send(); });
    }

    void settle(const std::optional<PurchaseAnswer>& answer) {
        if (!answer || runningCharacter() != buyer_) {
            return sendLater();
        }
        TipUtil::HideWaitTip();
        if (answer->Result != 1 || answer->Sendmark != mark_) {
            return TipUtil::getTip1("购买失败");
        }
        // Before the grant, whose save carries a copy of the balance.
        GameSaveAndLoad::getInstance().setTicket(answer->Ticket);
        grant_(*answer);
    }

    Order order_;
    std::function<void(const PurchaseAnswer&)> grant_;
    std::string mark_ = newMark();
    std::string buyer_ = runningCharacter();
};

} // namespace

void purchase(const Order& order, std::function<void(const PurchaseAnswer&)> grant) {
    TipUtil::getWaitTip();
    make<Purchase>(order, std::move(grant))->send();
}

} // namespace iron
