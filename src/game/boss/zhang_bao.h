#pragma once

#include "game/boss/boss.h"

namespace iron {

/// What Zhang Bao and his demon form share.
class ZhangBao : public Boss {
protected:
    using Boss::Boss;

    Pattern blow(const Ptr<Clip>& clip, double width);
    /// Hits if the clip shows one of those frames, each time with a fresh bonus.
    void hitOnFrames(std::initializer_list<int> frames);
};

/// Zhang Bao, the boss of level 2.
class Enemy5 final : public ZhangBao {
public:
    Enemy5();

private:
    Pattern choosePattern() override;
    Pattern flurry();

    Ptr<Clip> blowClip_ = addAttack("Attack1");
    Ptr<Clip> flurryClip_ = addAttack("Attack2");
    Cooldown flurry_ = cooldown(10);
};

/// Zhang Bao as a demon, an elite of the second dungeon.
class Enemy28 final : public ZhangBao {
public:
    Enemy28();

private:
    Pattern choosePattern() override;
    Pattern bladeWave();

    Ptr<Clip> blowClip_ = addAttack("attack1");
    Ptr<Clip> waveClip_ = addAttack("attack2");
    std::vector<Ptr<Clip>> blades_ = addBladeRow("Level10zbaoattack2sword", 1, Playback::Once);
};

} // namespace iron
