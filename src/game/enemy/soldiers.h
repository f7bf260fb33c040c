#pragma once

// The archers and the troops of the later stages.

#include "game/enemy/common_enemy.h"

namespace iron {

/// The arrow is part of the attack clip, and the attack box flies with it.
class Archer : public CommonEnemy {
protected:
    Archer(const CommonKind& kind, int drawFrames) : CommonEnemy(kind), drawFrames_(drawFrames) {}

private:
    void beginAttack() override;
    void onAttackFrame(int frame) override;

    int drawFrames_;
    int drawLeft_ = 0;
    Slide arrow_;
};

/// Monkey archer.
class Enemy7 final : public Archer {
public:
    Enemy7();
};

/// Crossbowman, twice as quick on the draw.
class Enemy25 final : public Archer {
public:
    Enemy25();
};

/// Soldier with two blades.
class Enemy26 final : public CommonEnemy {
public:
    Enemy26();
};

/// Shield soldier: he blocks one hit in five.
class Enemy19 final : public CommonEnemy {
public:
    Enemy19();

private:
    void takeHit() override;

    Ptr<Clip> block_;
};

/// Rhino of the heavy infantry: a charge, and a heavier blow whenever that is ready.
class Enemy20 final : public CommonEnemy {
public:
    Enemy20();

private:
    Choice chooseAttack() override;
    void onAttackFrame(int frame) override;

    Cooldown special_ = cooldown(180);
    Slide charge_;
};

/// Armoured soldier: a heavy blow up close, a homing blade from afar.
class Enemy21 final : public CommonEnemy {
public:
    Enemy21();

private:
    Choice chooseAttack() override;
    void onAttackFrame(int frame) override;

    Cooldown throw_ = cooldown(10);
    Cooldown special_ = cooldown(10);
    bool hasThrown_ = false;
};

/// Brute of the fifth dungeon, whose cleave sends the hero sliding.
class Enemy51 final : public CommonEnemy {
public:
    Enemy51();

private:
    void beginAttack() override;
    void tryToHit() override;

    Slide shove_;
};

} // namespace iron
