/*
 * Holds the clips, effects and timers of one boss, set up by default initialisers that run after
 * the `Boss` base is built and before the constructor's body.
 */
#pragma once

#include "game/boss/boss.h"

namespace iron {

/// The Cat King, the boss of level 10.
class Enemy37 final : public Boss {
public:
    Enemy37();

    void update() override;

private:
    Pattern choosePattern() override;
    Pattern dash();
    Pattern stealth();
    Pattern closeStrike();
    Pattern areaAttack();

    Ptr<Clip> dashClip_ = addAttack("attack1");
    Ptr<Clip> stealthClip_ = addAttack("attack2");
    Ptr<Clip> strikeClip_ = addAttack("attack3");
    Ptr<Clip> areaClip_ = addAttack("attack4");
    Ptr<Clip> dashEffect_ = addEffect("Level12bossattack1sword");
    Ptr<Clip> stealthEffect_ = addEffect("Level12bossattack2sword");
    Ptr<Clip> areaEffect_ = addEffect("Level12bossattack4sword", 1, Playback::Loop);
    Cooldown special_ = cooldown(10);
    // Kept outside the patterns, since the invisibility outlasts the one that brings it.
    int framesUnseen_ = 0;
};

} // namespace iron
