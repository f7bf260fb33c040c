#pragma once

#include "tinderbox/tb.h"

namespace iron {

class EnemyAppearPoint;
class EnemyManager;
class HeadBase;
class LevelManager;
class ViewController;

/// What every screen, stage and overlay of the game has in common.
class BaseWorld : public TBWorld {
public:
    static constexpr int kEnemiesPerScreen = 6;

    LevelManager* levelManager = nullptr;
    HeadBase* head = nullptr;
    Ptr<ViewController> _viewController;
    bool isNotShake = true; ///< False while a skill holds the camera still.
    std::vector<Ptr<EnemyAppearPoint>> _sendEnemyPoint;
    /// 1-10 the levels, 11-13 dungeons two to four, 14 the arena, 16 and 17 the fifth and sixth dungeon;
    /// 0 wherever there is no fighting.
    int levelIndex = 0;
    std::vector<Ptr<EnemyManager>> _enemies;
    int maxEnemiesPerScreen = kEnemiesPerScreen; ///< 0 once the boss is dead.
    int gameTimer = 0;                           ///< Frames played in this stage.
    int angernum = 0;                            ///< Anger orbs about.

    /// An overlay is about to cover this world, so its next `end` must keep everything.
    bool isPauseOnly() const { return isPauseOnly_; }
    /// Ignored unless this is the running world.
    void setPauseOnly(bool value);

    void update() override;
    void begin() override;
    void end() override;

protected:
    /// For the first line of `end`: true, once, if the world is only being covered.
    bool takePauseOnly() { return std::exchange(isPauseOnly_, false); }

private:
    void dropAngerOrb();

    bool isPauseOnly_ = false;
};

/// A screen that is nothing but one of the scenes of `LevelManager`.
class SceneWorld : public BaseWorld {
public:
    explicit SceneWorld(std::string_view scene) : scene_(scene) {}

    void begin() override;
    void end() override;

private:
    std::string scene_;
};

} // namespace iron
