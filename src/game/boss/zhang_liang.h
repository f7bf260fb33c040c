#pragma once

#include "game/boss/boss.h"

namespace iron {

/// What Zhang Liang and his demon form share.
class ZhangLiang : public Boss {
protected:
    using Boss::Boss;

    /// A jab whose box shoots forward, losing `drag` of its speed a frame.
    Pattern thrust(const Ptr<Clip>& clip, double width, double drag);
};

/// Zhang Liang, the boss of level 1.
class Enemy3 final : public ZhangLiang {
public:
    Enemy3();

private:
    Pattern choosePattern() override;
    Pattern sweep();
    Pattern strike();

    Ptr<Clip> thrustClip_ = addAttack("Attack1");
    Ptr<Clip> sweepClip_ = addAttack("Attack2");
    Ptr<Clip> strikeClip_ = addAttack("Attack3");
    Ptr<Clip> blade_ = addEffect("Level1BossAttack3sword", 1, Playback::Loop);
    Cooldown strike_ = cooldown(10);
};

/// Zhang Liang as a demon, an elite of the second dungeon.
class Enemy27 final : public ZhangLiang {
public:
    Enemy27();

private:
    Pattern choosePattern() override;
    Pattern sweep();
    Pattern bladeWave();

    Ptr<Clip> thrustClip_ = addAttack("attack1");
    Ptr<Clip> sweepClip_ = addAttack("attack2");
    Ptr<Clip> waveClip_ = addAttack("attack3");
    std::vector<Ptr<Clip>> blades_ = addBladeRow("Level1BossAttack3sword", 0.5, Playback::Loop);
};

} // namespace iron
