#pragma once

// The common enemies of the first stages.

#include "game/enemy/common_enemy.h"

namespace iron {

/// Frog soldier: one swing, and nothing else.
class Enemy1 final : public CommonEnemy {
public:
    Enemy1();
};

/// A thrust whose long, flat box shoots forward in the first frames.
class Thruster : public CommonEnemy {
protected:
    using CommonEnemy::CommonEnemy;

private:
    void beginAttack() override;
    void onAttackFrame(int frame) override;

    Slide thrust_;
};

/// Ox soldier.
class Enemy2 final : public Thruster {
public:
    Enemy2();
};

/// Spearman, who now and then thrusts harder.
class Enemy4 final : public Thruster {
public:
    Enemy4();

private:
    Choice chooseAttack() override;

    Cooldown special_;
};

/// Boar with an axe.
class Enemy6 final : public CommonEnemy {
public:
    Enemy6();

private:
    Choice chooseAttack() override;

    Cooldown special_;
};

/// Wraith: it lunges at a hero who keeps his distance.
class Enemy8 final : public CommonEnemy {
public:
    Enemy8();

private:
    Choice chooseAttack() override;
    void tryToHit() override;

    Cooldown special_;
    Slide lunge_;
};

/// Stout house guard, who may open with his special.
class Enemy10 final : public CommonEnemy {
public:
    Enemy10();

private:
    Choice chooseAttack() override;

    Cooldown special_;
};

} // namespace iron
