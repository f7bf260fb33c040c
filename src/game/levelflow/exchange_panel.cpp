#include "game/levelflow/exchange_panel.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/goods/equipment.h"
#include "game/goods/getspecial.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"
#include "game/levelflow/gift_code.h"
#include "game/net/base_business.h"
#include "game/net/events_service.h"
#include "platform/animation_clock.h"
#include "platform/random.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr Size kBox{650, 400};
constexpr Size kField{420, 50};
constexpr std::array kHeroNames{"刘备", "关羽", "张飞"};
/// Between tries of a claim that got no answer.
constexpr double kRetrySeconds = 3;

/// Claims outlive the box that made them.
struct ClaimRetries : Owner {};

/// One try at a code. It travels with its requests rather than with the box, because a claim that the
/// server has granted cannot be made again: its goods must arrive whatever has been closed meanwhile.
struct Attempt {
    enum Action { kCheck = 1, kClaim = 2 };

    std::string code;
    int eventId;
    std::weak_ptr<BaseHeroEntity> asker;
    std::function<void()> onGranted;
    /// The server answers a claim made again under this mark with the same goods.
    std::string mark = newRequestMark();
    bool waitEnded = false;

    void send(Action action) const {
        TipUtil::getWaitTip();
        ask(action);
    }

    void ask(Action action) const {
        EventsService::DoEvents(
            EventsService::EVENTS_TYPE_EXCHANGE, eventId, code, Consts::uname + "_" + Consts::uid, action,
            [attempt = *this, action](const auto& answer) mutable { attempt.receive(action, answer); }, mark);
    }

    void receive(Action action, const std::optional<EventsServiceEvent>& answer) {
        if (!Consts::hero || asker.lock() != Consts::hero) {
            return;
        }
        if (!answer && action == kClaim) {
            // The server may have granted it: asking again under the mark brings the goods.
            if (!std::exchange(waitEnded, true)) {
                TipUtil::HideWaitTip();
                TipUtil::getTip2(TipUtil::kTimeOutText);
            }
            return AnimationClock::delayCall(lastingState<ClaimRetries>(), kRetrySeconds,
                                             [attempt = *this] { attempt.ask(kClaim); });
        }
        if (!waitEnded) {
            TipUtil::HideWaitTip();
        }
        if (answer && answer->ErrCode != 0) {
            TipUtil::getTip1(answer->Message);
        } else if (!answer || !(action == kCheck ? confirm(answer->Data) : grant(answer->Data))) {
            TipUtil::getTip2(TipUtil::kTimeOutText);
        }
    }

    /// False for a malformed answer, like `grant`.
    bool confirm(const std::string& answer) const {
        const auto role = GiftAnswer::role(answer);
        if (role == GiftAnswer::kAnyHero || role == Consts::role) {
            send(kClaim);
        } else if (role) {
            TipUtil::getTip3(fmt::format("领取的奖励只能{}使用，确定继续领取？", kHeroNames.at(*role)), true,
                             [attempt = *this] { attempt.send(kClaim); });
        }
        return role.has_value();
    }

    bool grant(const std::string& answer) const {
        const auto goods = GiftAnswer::goods(answer, Consts::role, Random::next());
        if (!goods) {
            return false;
        }
        std::string prizes;
        for (const RewardRow& row : *goods) {
            if (const Ptr<BaseGoods> item = Getspecial::Getgoods(row.id, row.count)) {
                Getspecial::Savegoods(item, false);
                const bool counted = !dynamic_cast<const Equipment*>(item.get());
                prizes += item->displayName() + (counted ? std::to_string(row.count) : "") + " ";
            }
        }
        onGranted();
        TipUtil::getTip2("恭喜你成功兑换礼包:\n" + prizes);
        GameSaveAndLoad::getInstance().gameSave(Consts::saveIndex);
        return true;
    }
};

} // namespace

ExchangePanel::ExchangePanel() {
    const auto close = [this] { removeFromParent(true); };
    ui::shade(*this, 0.5)->tapped.connect(*this, close);
    Container& box = *ui::window(*this, {.title = "礼包", .size = kBox, .shade = false}, close);
    const double middle = kBox.width / 2;
    ui::label(box, {.text = "请输入礼包码：",
                    .at = {middle, 88},
                    .size = 30,
                    .color = ui::colour::kInk,
                    .centred = true});

    const Point field{middle - kField.width / 2, 124};
    ui::inset(box, {field.x - 10, field.y - 3, kField.width + 20, kField.height + 6}, ui::Tone::Dark);
    input_ =
        box.add<TextInput>(kField.width, kField.height, TextStyle{.size = 30, .color = ui::colour::kCream});
    input_->name = "giftcode";
    input_->moveTo(field);
    input_->submitted.connect(*this, [this] { GetPrize(); });
    input_->focus();

    ui::button(box, {.label = "领取", .at = {middle, 242}, .scale = 1.2, .centred = true},
               [this] { GetPrize(); });
    ui::divider(box, {80, 304}, kBox.width - 160);
    ui::label(box, {.text = "说明：输入正确的礼包码即可领取礼包",
                    .at = {middle, 340},
                    .color = ui::colour::kFadedInk,
                    .centred = true});
}

void ExchangePanel::GetPrize() {
    // The shade of the spinner and of the boxes stops touches, but not the Enter key.
    if (TipUtil::waittime > 0 || TipUtil::isBoxOpen()) {
        return;
    }
    const std::string code = input_->text();
    const auto eventId = giftEventId(code);
    if (code.empty()) {
        TipUtil::getTip1("请输入礼包码...");
    } else if (!eventId) {
        TipUtil::getTip2("输入的礼包码有误，请重新输入 !");
    } else if (Consts::hero->data.bagsData->isBagFull()) {
        TipUtil::getTip2("背包满了、先前往清理下再来领取!");
    } else {
        Attempt{code, *eventId, Consts::hero, guard([this] { input_->setText(""); })}.send(Attempt::kCheck);
    }
}

} // namespace iron
