#pragma once

#include "game/boss/boss.h"

namespace iron {

/// Yan Liang, the boss of all three tiers of the fifth dungeon. His bonus outlasts his patterns.
class Enemy52 final : public Boss {
public:
    Enemy52();

    void update() override;
    void removed() override;

private:
    Pattern choosePattern() override;
    Pattern groundSlash();
    Pattern cleave();
    Pattern skyStrike();
    void launchSlash();
    void moveSlash();

    Ptr<Clip> slashClip_ = addAttack("attack0");
    Ptr<Clip> cleaveClip_ = addAttack("attack1");
    Ptr<Clip> skyClip_ = addAttack("attack2");
    Ptr<Clip> cleaveEffect_ = addEffect("Level13ylbossattack1sword", 2);
    Ptr<Clip> skyEffect_ = addEffect("Level13ylbossattack2sword", 4);
    Ptr<Enemy17Lang> slash_ = addHolder("dizhan");
    Ptr<Quad> slashBox_;
    Ptr<Clip> slashPicture_;

    std::size_t tier_;
    Cooldown skyStrike_ = cooldown(10);
    int slashFrames_ = 0; ///< Of its flight so far.
};

} // namespace iron
