/*
 * Releases the enemies of one spawn row into the running stage. update() lets keepCadence() mark
 * an enemy as due, and addEnemy() then takes an idle one from the pool if the stage has room. The
 * pool must be filled before that.
 */
#include "game/stage/enemy_appear_point.h"

#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/enemy/enemy_pool.h"
#include "game/stage/view_controller.h"

namespace iron {
namespace {

/// Enemies fall in from above the place that the table gives.
constexpr double kDropHeight = 300;

} // namespace

EnemyAppearPoint::EnemyAppearPoint(const SpawnRow& row) : row_(row) {
    type = "enemyAppearPoint";
    moveTo({row.xPos, row.yPos - kDropHeight});
}

void EnemyAppearPoint::update() {
    BaseWorld& stage = *ChangeWorld::currentWorld;
    if (!stage._viewController || stage._viewController->getCurrentScreen() <= row_.stopPointIdx)
        return;
    keepCadence();
    // isDue_ stays set while the stage is full or the kind is all out, so the release is tried
    // again at the next update. Intervals that pass meanwhile do not add up.
    if (isDue_ && std::ssize(stage._enemies) < stage.maxEnemiesPerScreen && addEnemy(stage)) {
        ++released_;
        isDue_ = false;
    }
    if (released_ >= row_.totalNum) {
        std::erase(stage._sendEnemyPoint, shared<EnemyAppearPoint>());
        stage.remove(*this);
    }
    ++count_;
}

// Delay and interval run one after the other on the same counter: with a delay of 2 and an
// interval of 3 the first enemy is due after about 5 seconds.
void EnemyAppearPoint::keepCadence() {
    if (!isStarted_ && count_ >= row_.delay * kFramesPerSecond) {
        isStarted_ = true;
        count_ = 0;
    }
    if (isStarted_ && static_cast<double>(count_) / kFramesPerSecond >= row_.interval) {
        isDue_ = released_ < row_.totalNum;
        count_ = 0;
    }
}

bool EnemyAppearPoint::addEnemy(BaseWorld& stage) {
    const EnemyPool& pool = EnemyPool::getInstance();
    const Ptr<EnemyManager> enemy = pool.idle(row_.type);
    if (!enemy) {
        // To wait for a kind that the stage does not have would lock the wave for ever.
        return !pool.holds(row_.type);
    }
    stage._enemies.push_back(enemy);
    enemy->moveTo({x + enemy->width() / 2, y - enemy->height() / 2});
    stage.add(enemy);
    return true;
}

void ProduceEnemy(BaseWorld& stage) {
    for (const SpawnRow& row : spawnRows(Consts::ENEMYXML))
        stage.add(stage._sendEnemyPoint.emplace_back(make<EnemyAppearPoint>(row)));
}

} // namespace iron
