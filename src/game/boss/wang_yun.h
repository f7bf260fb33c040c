#pragma once

#include "game/boss/boss.h"

namespace iron {

/// Wang Yun, the boss of level 4: three strikes of different reach, each of which hits once.
class Enemy11 final : public Boss {
public:
    Enemy11();

private:
    Pattern choosePattern() override;
    Pattern longStrike();
    Pattern middleStrike();
    Pattern closeStrike();
    /// One frame of any of the three.
    void strike(Clip& effect);

    Ptr<Clip> longClip_ = addAttack("Attack1");
    Ptr<Clip> middleClip_ = addAttack("Attack2");
    Ptr<Clip> closeClip_ = addAttack("Attack3");
    Ptr<Clip> longEffect_ = addEffect("Level4BossAttack1Sword", 1.3);
    Ptr<Clip> middleEffect_ = addEffect("Level4BossAttack2Sword", 1.5);
    Ptr<Clip> closeEffect_ = addEffect("Level4BossAttack3Sword", 1.3);
    Cooldown closeStrike_ = cooldown(10);
};

} // namespace iron
