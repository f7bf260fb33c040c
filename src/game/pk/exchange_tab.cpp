/*
 * Lays out one card per offer in a horizontal list and trades the hero's merit for tickets. A tap
 * first uses up the day's exchange, then asks GameSaveAndLoad to add the tickets; merit is taken
 * and the game saved only once the grant is confirmed. The cards, their buttons and the offers
 * share one index, which ties a tap to its price.
 */
#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/hero/base_hero_entity.h"
#include "game/pk/lobby_tabs.h"
#include "platform/scroll_container.h"

namespace iron {
namespace {

struct Offer {
    int tickets;
    int merit;
};

// Larger offers are cheaper by the ticket: the first costs 60 merit for one, the last 3600 / 180 =
// 20.
constexpr std::array<Offer, 5> kOffers{{{1, 60}, {6, 240}, {24, 720}, {75, 1800}, {180, 3600}}};
constexpr Size kCard{168, 250};
constexpr double kCardSpacing = 182;

class ExchangeTab final : public Container {
public:
    ExchangeTab() {
        ui::label(*this, {.text = "每天限兑换1次",
                          .at = {kLobbyBand.centre().x, kLobbyBand.y + 36},
                          .color = ui::colour::kGold,
                          .outline = 2,
                          .centred = true,
                          .name = "todayduihuan"});
        const auto list = add<ScrollContainer>(kOffers.size() * kCardSpacing, kCard.height + 30,
                                               ScrollContainer::Axis::Horizontal);
        list->moveTo({kLobbyBand.centre().x - list->width() / 2, kLobbyBand.y + 66});
        for (std::size_t i = 0; i < kOffers.size(); ++i) {
            const auto card = list->content().add<Container>();
            // Half of the 14 left over goes on each side of a card, so the cards start at 7, 189,
            // 371 and so on.
            card->x = (kCardSpacing - kCard.width) / 2 + static_cast<double>(i) * kCardSpacing;
            // The button has to be stored before Iscanduihuan looks it up by the same index.
            buttons_[i] = fillCard(*card, i);
            Iscanduihuan(i);
        }
    }

private:
    Ptr<Button> fillCard(Container& card, std::size_t index) {
        const Offer& offer = kOffers[index];
        const double middle = kCard.width / 2;
        ui::picture(card, {.texture = "pkcard0000"});
        ui::label(card, {.text = std::to_string(offer.tickets) + "点券",
                         .at = {middle, 34},
                         .size = 28,
                         .color = ui::colour::kCream,
                         .outline = 3,
                         .centred = true});
        ui::picture(card, {.texture = "lotterykuang0000", .at = {middle, 124}, .centred = true});
        ui::picture(card, {.texture = "dqicon0000", .at = {middle, 124}, .centred = true});
        ui::label(card, {.text = "消耗战功值" + std::to_string(offer.merit),
                         .at = {middle, 198},
                         .box = {148, 28},
                         .size = 19,
                         .color = ui::colour::kInk,
                         .centred = true});
        return ui::button(card,
                          {.label = "兑换",
                           .at = {middle, kCard.height - 4},
                           .centred = true,
                           .name = std::to_string(offer.tickets) + "|" + std::to_string(offer.merit)},
                          [this, index] { Zhangongduihuan(index); });
    }

    /// Greys an offer that the hero's merit does not cover.
    void Iscanduihuan(std::size_t index) {
        // Merit equal to the price is enough: 240 enables the second offer, 239 does not.
        ui::setEnabled(*buttons_[index], Consts::hero->data.pk1Vs1Score >= kOffers[index].merit);
    }

    void Zhangongduihuan(std::size_t index) {
        // True while today's exchange is still open. Reading and clearing it in one step turns
        // away a second tap that comes before the answer to the first.
        if (!std::exchange(Consts::hero->data.levelGiftTime, false)) {
            TipUtil::getTip1("今天已经兑换过、请明天再来吧");
            return;
        }
        // Tickets that were granted are paid for even if the lobby has closed by then.
        auto settle = [hero = Consts::hero, offer = kOffers[index],
                       refresh = guard([this, index] { Iscanduihuan(index); })](bool granted) mutable {
            // The hero who asked was captured with the offer. If another has taken his place by
            // the time of the answer, that one's merit is left untouched.
            if (!granted || hero != Consts::hero)
                return;
            TipUtil::getTip1("兑换成功获得" + std::to_string(offer.tickets) + "点券");
            // The merit falls before the button is refreshed and the game saved, because both work
            // from the new figure.
            hero->data.pk1Vs1Score -= offer.merit;
            refresh();
            GameSaveAndLoad::getInstance().gameSave();
        };
        GameSaveAndLoad::getInstance().TicketsCommit(kOffers[index].tickets, std::move(settle));
    }

    std::array<Ptr<Button>, kOffers.size()> buttons_;
};

} // namespace

Ptr<Container> makeExchangeTab() {
    return make<ExchangeTab>();
}

} // namespace iron
