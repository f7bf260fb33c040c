/*
 * Runs the card choice as a small state machine. A touch starts the chosen card turning, and
 * update() then polls the clips: when that card is done the prize is drawn, shown and saved, and
 * the other cards start; when they are done the rows left in the offer appear on them. The prize
 * thus depends on the draw and not on which card was touched. update() has to be called regularly,
 * since nothing else moves the phases on after the touch.
 */
#include "game/levelflow/card_row.h"

#include "game/assets/kit.h"
#include "game/core/tip_util.h"
#include "game/goods/base_goods.h"
#include "game/goods/getspecial.h"
#include "platform/random.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr double kCardStep = 180;
constexpr Point kIconCentre{80, 75};
constexpr Point kLabelCentre{80, 150};

std::string caption(const BaseGoods& item) {
    return fmt::format("{} {}", item.itemName, item.number);
}

} // namespace

CardRow::CardRow(std::vector<RewardRow> offer) : offer_(std::move(offer)) {
    for (std::size_t i = 0; i < kCardCount; ++i) {
        const auto card =
            cards_.emplace_back(add<Clip>(assets().atlas("fangpai")->getTextures("pai"), kFramesPerSecond));
        card->name = fmt::format("pai{}", i);
        card->x = kCardStep * static_cast<double>(i);
        card->loop = false;
        // The handler captures a plain reference, because a Ptr held by the card's own signal
        // would keep the card alive for good.
        card->touched.connect(*this, [this, &card = *card](const TouchEvent& event) {
            if (event.touch.phase == TouchPhase::Began && phase_ == Phase::Waiting) {
                Fanpaihandler(card.shared<Clip>());
            }
        });
    }
}

// `card` must not refer to an element of cards_, because std::erase shifts those elements while it
// compares them with it.
void CardRow::Fanpaihandler(const Ptr<Clip>& card) {
    chosenCard_ = card;
    std::erase(cards_, card);
    // Index 0 puts the picture below the cards in the child order.
    addChildAt(ui::picture(*this, {.texture = "zhezhao0000", .at = card->bounds().centre(), .centred = true}),
               0);
    card->start();
    touchable = false;
    phase_ = Phase::Turning;
    chosen.emit();
}

void CardRow::update() {
    if (phase_ == Phase::Turning && chosenCard_->isComplete()) {
        // The phase changes first, so the prize is granted once. The other cards all start
        // together with the same frames and rate, so the last one can speak for the rest.
        phase_ = Phase::TurningOthers;
        grantPrize();
    } else if (phase_ == Phase::TurningOthers && cards_.back()->isComplete()) {
        phase_ = Phase::AllShown;
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            cards_[i]->color = 0xC8BCB0; // Dimmed beside the one that was won.
            // The prize has left offer_ and the chosen card has left cards_, so both hold four
            // entries and pair up by index.
            show(offer_.at(i), *cards_[i]);
        }
    }
}

void CardRow::grantPrize() {
    const Ptr<BaseGoods> prize = show(takePrize(offer_, Random::next()), *chosenCard_);
    Getspecial::Savegoods(prize);
    TipUtil::getTip1("获得:" + caption(*prize));
    for (const Ptr<Clip>& card : cards_) {
        card->start();
    }
    granted.emit();
}

// Builds the item and draws its icon and caption over the card: the third card starts at x 360, so
// its icon is centred at x 440. Showing an item does not give it to the player; grantPrize saves
// the returned one itself.
Ptr<BaseGoods> CardRow::show(const RewardRow& reward, const Clip& card) {
    Ptr<BaseGoods> item = Getspecial::Getgoods(reward.id, reward.count);
    const Point corner{card.x, card.y};
    const auto icon = addChild(item->makeIcon());
    icon->setScale(1.15);
    ui::centreAt(*icon, corner + kIconCentre);
    ui::label(
        *this,
        {.text = caption(*item), .at = corner + kLabelCentre, .box = {134, 30}, .size = 20, .centred = true});
    return item;
}

} // namespace iron
