#pragma once

#include "game/enemy/enemy_manager.h"

namespace iron {

/// One attack of a common enemy. It hits once at most.
struct Strike {
    Pose pose;
    std::optional<Rect> box;
    int firstFrame = 0; ///< The frames of the clip in which the box can hit.
    int lastFrame = std::numeric_limits<int>::max();
    int bonus = 0;       ///< Added to the enemy's attack.
    int randomBonus = 0; ///< The most that chance adds to that.
};

struct CommonKind {
    EnemyKind enemy;
    Strike strike;
    std::optional<Strike> special = std::nullopt;
    double restChance = 0.5; ///< After an attack.
    /// It rests facing the hero, and attacks again from its rest for as long as he stays in reach.
    bool keepsAttacking = false;
    bool interruptible = false; ///< Hits get through while it attacks.
    bool rollsFixedDamage = true;
};

/// A rank-and-file enemy, built by the handful and pooled.
class CommonEnemy : public EnemyManager {
protected:
    enum class Choice { Normal, Special, None };

    /// `kind` must outlive the enemy.
    explicit CommonEnemy(const CommonKind& kind);

    virtual Choice chooseAttack() { return Choice::Normal; }
    /// Runs last in every frame of an attack, its first included.
    virtual void onAttackFrame(int /*frame*/) {}
    /// One frame of an attack's hit window.
    virtual void tryToHit();

    [[nodiscard]] bool isSpecial() const { return strike_ != &kind_.strike; }
    [[nodiscard]] bool hasHit() const { return hasHit_; }
    void hitHero();

    void update() override;
    void beginAttack() override;
    void EnemyAttack() override;
    void EnemyRest() override;

private:
    const CommonKind& kind_;
    const Strike* strike_;
    Ptr<Clip> mcAttack_, mcAttack1_;
    bool hasHit_ = false;
};

} // namespace iron
