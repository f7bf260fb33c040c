#pragma once

#include "game/boss/boss.h"

namespace iron {

/// Hua Xiong's patterns. Every hit that one of them lands makes its next hit harder.
class HuaXiong : public Boss {
protected:
    HuaXiong(std::string_view barName, double sweepHeight);

private:
    Pattern choosePattern() override;
    Pattern closeSlash();
    Pattern rush();
    Pattern sweep();
    Pattern skyStrike();
    void strikeIf(bool lands);

    double sweepHeight_;
    Ptr<Clip> slashClip_ = addAttack("Attack1");
    Ptr<Clip> rushClip_ = addAttack("Attack2");
    Ptr<Clip> sweepClip_ = addAttack("Attack3");
    Ptr<Clip> skyClip_ = addAttack("Attack4");
    Ptr<Clip> sweepEffect_ = addEffect("Level8BossAttack3Sword", 1.3, Playback::Loop);
    Ptr<Clip> secondSkyEffect_ = addEffect("Level8BossAttack4Sword2", 1.5);
    Ptr<Clip> thirdSkyEffect_ = addEffect("Level8BossAttack4Sword1", 1.5);
    Ptr<Clip> firstSkyEffect_ = addEffect("Level8BossAttack4Sword3", 1.3);
    Cooldown skyStrike_ = cooldown(10);
};

/// Hua Xiong, the boss of level 8.
class Enemy24 final : public HuaXiong {
public:
    Enemy24() : HuaXiong("华雄", 150) {}
};

/// Hua Xiong as a guard of the fourth dungeon.
class Enemy40 final : public HuaXiong {
public:
    Enemy40();
};

} // namespace iron
