#pragma once

#include "game/boss/boss.h"

namespace iron {

/// The patterns of every Lü Bu.
class LuBu : public Boss {
public:
    void added() override;
    void update() override;

protected:
    /// His attack clips are `attackWord` and a number.
    LuBu(const BossKind& kind, std::string_view attackWord);

    Pattern strike(int strikeBonus);
    Pattern roar();
    Pattern dash();
    /// Whether the hero is near and a close attack is ready, which it then uses up.
    bool closesIn();
    /// The slash or the strike, with even odds.
    Pattern closeAttack(int slashBonus, int strikeBonus);

    Cooldown dashCooldown = cooldown(0);
    /// The least damage of each wolf, where that is not the pattern's.
    std::array<std::optional<int>, 3> wolfFixedDamage;

private:
    struct Wolf {
        Ptr<Quad> box;
        Ptr<Clip> picture;
    };

    Pattern slash(int slashBonus);
    void releaseWolves();
    void LangMove();

    Ptr<Clip> strikeClip_, roarClip_, slashClip_, dashClip_;
    Ptr<Clip> roarEffect_, slashEffect_;
    Ptr<Enemy17Lang> pack_ = addHolder("lang");
    std::vector<Wolf> wolves_;
    Cooldown closeAttack_ = cooldown(0);
};

/// Lü Bu, the boss of level 6. Below a third of his health he turns demon, and trades the wolves for the
/// dash.
class Enemy17 : public LuBu {
public:
    Enemy17();

    void added() override;

private:
    Pattern choosePattern() override;
    Pattern transformation();

    Ptr<Clip> transformationClip_ = addAttack("Attack3");
    Ptr<Clip> transformationEffect_ = addEffect("Level6BossAttack3Sword", 1.3);
    bool hasTransformed_ = false;
};

/// The Lü Bu whom Dong Zhuo summons. The exit waits for the later of their two deaths.
class Enemy39 final : public Enemy17 {
public:
    Enemy39();

    bool lvbuisalive = false;
    bool dongzhuoisalive = false;

private:
    void EnemyDie() override;
    [[nodiscard]] bool opensExit() const override { return !dongzhuoisalive; }
};

/// Lü Bu as a demon, the boss of the third dungeon: he has both the wolves and the dash from the start.
class Enemy31 final : public LuBu {
public:
    Enemy31();

    void added() override;

private:
    Pattern choosePattern() override;
};

} // namespace iron
