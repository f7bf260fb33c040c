/*
 * Changes the running stage directly, without touches, so that one encounter can be set up at a
 * known place. emptyStage() clears the ground, release() puts in one enemy measured from the
 * hero's centre, and standHeroAt() moves the hero. The last two find their height through
 * groundAt(). All of them need currentWorld to be a stage with a hero in it.
 */
#include "drive/staging.h"

#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/enemy/enemy_pool.h"
#include "game/hero/base_hero_entity.h"
#include "game/stage/enemy_appear_point.h"

namespace iron::drive {
namespace {

/// The top of the highest ground at that x.
double groundAt(double x) {
    // Smaller y is higher, so the minimum wins: of walls at 500 and 420 it gives 420. Where no
    // wall spans x, the bottom of the view stands in for the ground.
    double top = Consts::viewHeight();
    for (const Ptr<TBEntity>& block : ChangeWorld::currentWorld->getType("WALL")) {
        if (block->x <= x && x <= block->bounds().right())
            top = std::min(top, block->y);
    }
    return top;
}

} // namespace

void emptyStage(Harness& game) {
    BaseWorld& stage = *ChangeWorld::currentWorld;
    // The stage's list is emptied first, so the loop walks a list of its own while the points are
    // removed.
    for (const Ptr<EnemyAppearPoint>& point : std::exchange(stage._sendEnemyPoint, {}))
        stage.remove(point);
    for (const Ptr<TBEntity>& enemy : stage.getType("enemy"))
        stage.remove(enemy);
    game.step();
    game.stepUntil([] { return Consts::hero->itemData.HeroJump == HeroActivityConsts::NORMAL; },
                   "the hero to land");
}

Ptr<EnemyManager> release(Harness& game, int type, double distance) {
    Ptr<EnemyManager> enemy = EnemyPool::getInstance().idle(type);
    if (!enemy)
        throw std::invalid_argument(fmt::format("the stage has no idle enemy of type {}", type));
    enemy->x = heroCentre().x + distance;
    // Needs the new x, as the ground differs from place to place. With ground at 500 and the hit
    // image ending 60 below the origin, y becomes 440.
    enemy->y = groundAt(enemy->x) - enemy->hitimage->bounds().bottom();
    enemy->scaleX = distance < 0 ? -1 : 1;
    ChangeWorld::currentWorld->_enemies.push_back(enemy);
    ChangeWorld::currentWorld->add(enemy);
    game.step();
    return enemy;
}

void standHeroAt(double centreX) {
    BaseHeroEntity& hero = *Consts::hero;
    // Moves by a difference, because hero.x need not be the centre of his body: from x 480 and
    // centre 500, asking for 900 gives x 880.
    hero.x += centreX - heroCentre().x;
    hero.y += groundAt(centreX) - hero.body().bottom();
}

} // namespace iron::drive
