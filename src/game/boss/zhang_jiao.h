#pragma once

#include "game/boss/boss.h"

namespace iron {

/// Zhang Jiao's sorcery, the same in both his forms.
class ZhangJiao : public Boss {
protected:
    /// What the limit of six in a burst counts.
    enum class BurstLimit { Pulses, Hits };

    explicit ZhangJiao(const BossKind& kind);

    Pattern blow();
    /// The wave or the burst, with even odds.
    Pattern spell(BurstLimit limit);

private:
    Pattern bladeWave();
    Pattern burst(BurstLimit limit);

    Ptr<Clip> blowClip_ = addAttack("Attack1");
    Ptr<Clip> waveClip_ = addAttack("Attack2");
    Ptr<Clip> burstClip_ = addAttack("Attack3");
    Ptr<Clip> wave_ = addEffect("Level3BossAttack2Sword", 2, Playback::Loop);
    Ptr<Clip> burst_;
};

/// Zhang Jiao, the boss of level 3.
class Enemy9 final : public ZhangJiao {
public:
    Enemy9();

private:
    Pattern choosePattern() override;
};

/// Zhang Jiao as a demon, the boss of the second dungeon.
class Enemy29 final : public ZhangJiao {
public:
    Enemy29();

private:
    Pattern choosePattern() override;
};

} // namespace iron
