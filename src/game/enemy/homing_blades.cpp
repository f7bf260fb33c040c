/*
 * Flies blades that chase the hero, and keeps them for reuse. The pool hands out an idle blade or
 * makes one, launch() puts it into the current world, and its update steers, moves and tests for a
 * touch. On leaving the world a blade stops its clips and goes to the back of its own list. One
 * kind hurts on contact, the other only when its burst has played out.
 */
#include "game/enemy/homing_blades.h"

#include "game/core/change_world.h"
#include "game/enemy/all_enemies.h"
#include "game/enemy/combat.h"

namespace iron {
namespace {

constexpr double kTopSpeed = 20;
/// Within it a blade keeps its speed, so it swings back and forth across its aim.
constexpr double kDeadZone = 10;

// Works on one axis at a time. At speed 3 a distance of 150 gives 4 and one of -150 gives 2, while
// a distance of 8 leaves 3.
double accelerated(double speed, double distance) {
    if (std::abs(distance) > kDeadZone)
        speed += distance > 0 ? 1 : -1;
    return std::clamp(speed, -kTopSpeed, kTopSpeed);
}

template <class Blade>
Blade& idleOrNew(std::vector<Ptr<Blade>>& blades) {
    // Searched from the back, where the latest returns are. The result stays valid when the list
    // grows, since the list holds pointers and not the blades themselves.
    const auto idle =
        std::find_if(blades.rbegin(), blades.rend(), [](const Ptr<Blade>& blade) { return !blade->world; });
    return idle != blades.rend() ? **idle : *blades.emplace_back(make<Blade>());
}

/// The blade that came back last is the next to fly, with the aim that it brought back.
template <class Blade>
void moveToBack(std::vector<Ptr<Blade>>& blades, Blade& blade) {
    Ptr<Blade> held = blade.template shared<Blade>(); // Before the list lets go of it.
    std::erase_if(blades, [&blade](const Ptr<Blade>& kept) { return kept.get() == &blade; });
    blades.push_back(std::move(held));
}

} // namespace

HomingBlade::HomingBlade() {
    type = "enemyBullet";
    touchable = false;
}

void HomingBlade::launch(Point from) {
    ChangeWorld::currentWorld->add(*this);
    moveTo(from);
}

void HomingBlade::added() {
    age = 0;
    speed = {};
    drawBehindHero(*this);
}

// The aim is renewed only when age is a multiple of framesPerLook, which must not be 0. Callers
// raise age first, so with 10 the first look comes on the tenth update, and until then the blade
// follows its old aim.
void HomingBlade::steer(int framesPerLook) {
    if (age % framesPerLook == 0)
        aim_ = heroCentre();
    speed = {accelerated(speed.x, aim_.x - x), accelerated(speed.y, aim_.y - y)};
}

void HomingBlade::move() {
    x += speed.x;
    y += speed.y;
}

Enemy21Sowrdbutton::Enemy21Sowrdbutton()
    : flight_(addChild(AllEnemies::getMovie("Level8ShenjiaAttack2Sword"))) {
    pivotX = std::floor(flight_->width() / 2);
    pivotY = std::floor(flight_->height() / 2);
}

void Enemy21Sowrdbutton::added() {
    HomingBlade::added();
    flight_->start();
}

void Enemy21Sowrdbutton::update() {
    constexpr int kChaseFrames = 120;
    constexpr int kFlightFrames = 180;
    // After 120 updates the speed no longer changes, so the blade flies straight on for the rest
    // of its time and leaves on update 181 if it has hit nothing.
    if (++age <= kChaseFrames)
        steer(10);
    scaleX = speed.x > 0 ? -1 : 1;
    move();
    const bool hits = touchesHero(*this);
    if (hits)
        hurtHero(350 + randomUpTo(29), 90 + randomUpTo(19));
    if (hits || age > kFlightFrames)
        world->remove(*this);
}

void Enemy21Sowrdbutton::removed() {
    flight_->halt();
    Enemy21Swordpool::getInstance().putBack(*this);
}

Enemy22Sowrdbutton::Enemy22Sowrdbutton()
    : flight_(AllEnemies::getMovie("Level7BossAttack3Sword1")),
      burst_(AllEnemies::getMovie("Level7BossAttack3Sword2")) {
    flight_->loop = burst_->loop = false;
    pivotY = std::floor(flight_->height() / 2);
}

void Enemy22Sowrdbutton::added() {
    HomingBlade::added();
    hasTouched_ = false;
    addChild(flight_)->start();
}

// A touch starts the burst, and the damage falls when the burst completes, wherever the hero is by
// then. Without a touch the burst starts on update 151; the hero can still run into it, otherwise
// the blade leaves without harm.
void Enemy22Sowrdbutton::update() {
    constexpr int kChaseFrames = 150;
    if (hasTouched_) {
        if (burst_->isComplete()) {
            hurtHero(300 + randomUpTo(29), 120 + randomUpTo(19));
            world->remove(*this);
        }
        return;
    }
    hasTouched_ = touchesHero(*this);
    const bool chasing = ++age <= kChaseFrames;
    if (hasTouched_ || !chasing)
        burst();
    if (chasing) {
        steer(5);
        move();
    } else if (burst_->isComplete()) {
        world->remove(*this);
    }
}

void Enemy22Sowrdbutton::burst() {
    // update() calls this on each frame of a burst that has touched nothing, and a restart would
    // keep it from completing.
    if (burst_->parent())
        return;
    // Only the clip that shows may be a child: the blade's bounds are its hit area.
    removeChild(*flight_);
    flight_->halt();
    addChild(burst_)->start();
}

void Enemy22Sowrdbutton::removed() {
    flight_->halt();
    burst_->halt();
    // The next flight must start without the old burst, whose presence as a child would stop
    // burst() from starting a new one.
    removeChildren();
    Enemy21Swordpool::getInstance().putBack(*this);
}

HomingBlade& Enemy21Swordpool::getBullet() {
    return idleOrNew(bulletArr_);
}

HomingBlade& Enemy21Swordpool::getBullet1() {
    return idleOrNew(bulletArr1_);
}

void Enemy21Swordpool::putBack(Enemy21Sowrdbutton& blade) {
    moveToBack(bulletArr_, blade);
}

void Enemy21Swordpool::putBack(Enemy22Sowrdbutton& blade) {
    moveToBack(bulletArr1_, blade);
}

} // namespace iron
