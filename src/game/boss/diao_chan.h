#pragma once

#include "game/boss/boss.h"

namespace iron {

/// Diao Chan's dance, the same in both her forms: the strongest pattern that is ready, however far the hero.
class DiaoChan : public Boss {
protected:
    struct Form {
        BossKind kind;
        std::string_view attackWord; ///< Her attack clips are this and a number.
        double strongStrikeY;
        int tripleBonus;
        int waveBonus;
    };

    explicit DiaoChan(const Form& form);

private:
    Pattern choosePattern() override;
    Pattern plainStrike();
    Pattern strongStrike();
    Pattern tripleStrike();
    Pattern sweepingWave();
    void strikeIf(bool lands);
    Ptr<Clip> addNumberedAttack(int number);

    Form form_;
    Ptr<Clip> plainClip_ = addNumberedAttack(1);
    Ptr<Clip> strongClip_ = addNumberedAttack(2);
    Ptr<Clip> tripleClip_ = addNumberedAttack(3);
    Ptr<Clip> waveClip_ = addNumberedAttack(4);
    Ptr<Clip> tripleEffect_ = addEffect("Level5BossAttack3Sword");
    Ptr<Clip> wave_ = addEffect("Level5BossAttack4Sword", 1, Playback::Still);
    Cooldown strongStrike_ = cooldown(10);
    Cooldown tripleStrike_ = cooldown(10);
    Cooldown sweepingWave_ = cooldown(10);
};

/// Diao Chan, the boss of level 5.
class Enemy14 final : public DiaoChan {
public:
    Enemy14();
};

/// Diao Chan as a demon, the elite of the third dungeon.
class Enemy30 final : public DiaoChan {
public:
    Enemy30();
};

} // namespace iron
