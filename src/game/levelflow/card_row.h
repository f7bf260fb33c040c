#pragma once

#include "game/levelflow/card_pool.h"
#include "platform/display.h"

namespace iron {

class BaseGoods;

/// Five cards face down. Whichever is touched turns out to hold the prize; the others then show what was
/// missed.
class CardRow final : public Container {
public:
    explicit CardRow(std::vector<RewardRow> offer);

    Signal<> chosen;
    Signal<> granted;

    void update();

private:
    enum class Phase { Waiting, Turning, TurningOthers, AllShown };

    void Fanpaihandler(const Ptr<Clip>& card);
    void grantPrize();
    Ptr<BaseGoods> show(const RewardRow& reward, const Clip& card);

    std::vector<RewardRow> offer_;
    std::vector<Ptr<Clip>> cards_; ///< Without the chosen one, once there is one.
    Ptr<Clip> chosenCard_;
    Phase phase_ = Phase::Waiting;
};

} // namespace iron
