#pragma once

#include "game/goods/base_goods.h"

// Items that stand for an amount, held in `number`, and never enter the bag.

namespace iron {

class Gold final : public BaseGoods {
public:
    explicit Gold(double amount);
    void pickedUp(BaseHeroEntity& hero) override;
    void grantTo(HeroData& profile) const override;
};

/// Restores HP or MP to whichever hero touches it; as a reward it does nothing.
class Potion final : public BaseGoods {
public:
    Potion(bool restoresHP, double amount);
    void pickedUp(BaseHeroEntity& hero) override;
    void grantTo(HeroData& /*profile*/) const override {}

    bool isHP;
};

class Prestige final : public BaseGoods {
public:
    explicit Prestige(int amount = 1);
    void pickedUp(BaseHeroEntity& hero) override;
    void grantTo(HeroData& profile) const override;
};

class Experience final : public BaseGoods {
public:
    explicit Experience(double amount);
    void grantTo(HeroData& profile) const override;
};

/// Revive coins.
class Resurrection final : public BaseGoods {
public:
    explicit Resurrection(int amount = 1);
    void grantTo(HeroData& profile) const override;
};

/// The premium currency: granting it asks the game server, which alone changes the balance.
class Tickets final : public BaseGoods {
public:
    explicit Tickets(int amount);
    void grantTo(HeroData& profile) const override;
};

/// A VIP card of grade 1 to 5. It replaces whatever grade the hero holds, starting from today.
class VipCard final : public BaseGoods {
public:
    explicit VipCard(int cardGrade);
    void grantTo(HeroData& profile) const override;

    int grade;
};

/// Free revives a day that a VIP code brings; only the codes 21 to 25 bring any.
int vipFreeRevives(int vipCode);
/// Days that a VIP code lasts; 0 for anything but 11 to 15 and 21 to 25.
int vipDays(int vipCode);

} // namespace iron
