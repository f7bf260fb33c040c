#pragma once

// The animals and spirits.

#include "game/enemy/common_enemy.h"

namespace iron {

/// Butterfly demon: it drifts up and down within a band of the sky, and dives at the hero.
class Enemy12 final : public CommonEnemy {
public:
    Enemy12();

private:
    void added() override;
    void Run() override;
    void Down() override {}
    void beginAttack() override;
    void EnemyAttack() override;
    void tryToHit() override;
    void drift();

    Ptr<Clip> trail_;
    double lowestY_;
    bool sinking_ = true;
    Cadence whim_{60};
    Cooldown turn_ = cooldown(0);
    Cooldown dive_ = cooldown(0);
    Cadence sting_{5};
    int stings_ = 0;
};

/// Man-eating flower.
class Enemy13 final : public CommonEnemy {
public:
    Enemy13();
};

/// Jackal.
class Enemy15 final : public CommonEnemy {
public:
    Enemy15();
};

/// Great wolf: a long wind-up, and a blow that covers much ground.
class Enemy16 final : public CommonEnemy {
public:
    Enemy16();
};

/// Rat.
class Enemy35 final : public CommonEnemy {
public:
    Enemy35();
};

/// Small cat.
class Enemy36 final : public CommonEnemy {
public:
    Enemy36();
};

} // namespace iron
