#pragma once

#include "game/boss/boss.h"

namespace iron {

/// Zhang Liao's swordplay. He parries some hits, and never strikes back out of a flinch.
class ZhangLiao : public Boss {
protected:
    using Boss::Boss;

    /// Shows the counter-slash, during which he cannot be hit. It does not hurt the hero.
    void parry();

private:
    Pattern choosePattern() override;
    Pattern dashSlash();
    Pattern heavySlash();
    Pattern bladeThrow();
    void EnemyBeAttack() override;

    Ptr<Clip> dashClip_ = addAttack("Attack1");
    Ptr<Clip> parryClip_ = addAttack("Attack2");
    Ptr<Clip> throwClip_ = addAttack("Attack3");
    Ptr<Clip> heavyClip_ = addAttack("Attack4");
    Ptr<Clip> parryEffect_ = addEffect("Level7BossAttack2Sword");
    Ptr<Clip> heavyEffect_ = addEffect("Level7BossAttack4Sword");
    Cooldown heavySlash_ = cooldown(10);
};

/// Zhang Liao, the boss of level 7.
class Enemy38 final : public ZhangLiao {
public:
    Enemy38();

private:
    void takeHit() override;
};

/// Zhang Liao as a guard of the fourth dungeon.
class Enemy22 final : public ZhangLiao {
public:
    Enemy22();

private:
    void takeHit() override;
};

} // namespace iron
