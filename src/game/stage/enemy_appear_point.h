#pragma once

#include "game/stage/spawn_table.h"
#include "tinderbox/tb_entity.h"

namespace iron {

class BaseWorld;

/// An invisible spawn point. Once the camera is on its screen it waits out its delay, then drops in one
/// enemy at every interval for which the world has room, and leaves when all are out.
class EnemyAppearPoint final : public TBEntity {
public:
    explicit EnemyAppearPoint(const SpawnRow& row);

    /// Its screen, counted from 0.
    [[nodiscard]] int stopPointIdx() const { return row_.stopPointIdx; }

    void update() override;

private:
    void keepCadence();
    /// Gives false when every enemy of the kind is out already.
    bool addEnemy(BaseWorld& stage);

    SpawnRow row_;
    int count_ = 0; ///< Frames into the delay, or into the running interval.
    int released_ = 0;
    bool isStarted_ = false;
    bool isDue_ = false;
};

/// Places the spawn points of the stage `Consts::ENEMYXML`.
void ProduceEnemy(BaseWorld& stage);

} // namespace iron
