/*
 * Describes six common enemies by tables of poses, boxes and attack timing, and fits some of them
 * to the stage being played. `CommonEnemy` runs their attacks from these tables. Where
 * `Consts::ENEMYXML` names certain stages, a constructor changes the key and stats, which happens
 * before `makeEnemy` calls `ToCreateattribute`. Only the butterfly replaces movement as well: it
 * drifts until a dive is due, and in one level may sting several times per dive.
 */
#include "game/enemy/beasts.h"

#include "game/core/consts.h"
#include "game/enemy/dungeon_rules.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "platform/numbers.h"

namespace iron {
namespace {

// The box can hit from frame 6 until the clip ends, because `lastFrame` keeps its default.
constexpr CommonKind kButterfly{
    .enemy = {.key = "Level5dieyao",
              .group = "level5",
              .row = "dieyao",
              .family = "Level5Dieyao",
              .body = {8, 30, 66, 76},
              .stars = {-15, -30},
              .hit = {"BeAttack", {10, 20}},
              .die = {"Die", {10, 20}}},
    .strike = {.pose = {"Attack", {-40, -40}}, .box = Rect{0, 18, 100, 150}, .firstFrame = 6},
    .restChance = 0.2,
};

constexpr CommonKind kFlower{
    .enemy = {.key = "Level5shirenhua",
              .group = "level5",
              .row = "shirenhua",
              .family = "Level5Shirenhua",
              .body = {75, 45, 30, 75},
              .stars = {-20, -40},
              .knockback = 10,
              .rest = {"Rest", {15, 0}},
              .hit = {"BeAttack", {75, 15}}},
    .strike = {.pose = {"Attack", {-35, -32}}, .box = Rect{-30, 0, 100, 150}},
};

// The random bonus is rolled for each blow, so an attack of 100 lands as 100 to 127. With
// `rollsFixedDamage` off, `hitHero` passes `fixeddamage` as it stands, without the roll made on
// entering the attack.
constexpr CommonKind kJackal{
    .enemy = {.key = "Level6chailang",
              .group = "level6",
              .row = "chailang",
              .family = "Level6Chailang",
              .body = {105, 35, 35, 120},
              .stars = {-50, -40},
              .knockback = 10,
              .run = {"Run", {58, 16}},
              .rest = {"Rest", {58, 15}},
              .hit = {"BeAttack", {86, 0}},
              .die = {"Die", {30, 0}}},
    .strike = {.pose = {"Attack", {-188, 8}},
               .box = Rect{-125, 60, 190, 70},
               .firstFrame = 7,
               .randomBonus = 27},
    .restChance = 1,
    .keepsAttacking = true,
    .rollsFixedDamage = false,
};

constexpr CommonKind kGreatWolf{
    .enemy = {.key = "Level6panglang",
              .group = "level6",
              .row = "jingying",
              .family = "Level6Jingying",
              .body = {82, 25, 115, 150},
              .stars = {-10, -30},
              .rest = {"Rest", {27, 1}},
              .hit = {"BeAttack", {60, -20}},
              .die = {"Die", {0, -20}}},
    .strike = {.pose = {"Attack1", {-60, -145}}, .box = Rect{-40, -80, 190, 190}, .firstFrame = 21},
    .rollsFixedDamage = false,
};

// Strikes with the jackal's box, first frame and random bonus, but its fixed damage is the value
// rolled for each attack.
constexpr CommonKind kRat{
    .enemy = {.key = "Level12suerpa",
              .group = "level10",
              .row = "shu",
              .family = "Level12shu",
              .body = {90, 30, 60, 120},
              .stars = {-50, -40},
              .knockback = 10,
              .run = {"run", {58, 16}},
              .rest = {"rest", {60, 20}},
              .hit = {"beattack", {86, 0}},
              .die = {"die", {40, 0}}},
    .strike = {.pose = {"attack", {-188, -13}},
               .box = Rect{-125, 60, 190, 70},
               .firstFrame = 7,
               .randomBonus = 27},
    .restChance = 1,
    .keepsAttacking = true,
};

constexpr CommonKind kCat{
    .enemy = {.key = "Level12xiaomaoer",
              .group = "level10",
              .row = "mao",
              .family = "Level12mao",
              .body = {67, 10, 85, 160},
              .stars = {-40, -20},
              .run = {"run"},
              .rest = {"rest", {23, 0}},
              .hit = {"beattack", {55, -10}},
              .die = {"die"}},
    .strike = {.pose = {"attack", {-42, -60}}, .box = Rect{-40, 0, 120, 150}, .firstFrame = 12},
    .restChance = 0.3,
};

// The flight band runs from here down to `lowestY_`, which must not be smaller than this, since
// `std::clamp` needs its limits in order.
constexpr double kHighestFlightY = 80;
constexpr double kDriftSpeed = 2;
constexpr double kDiveSpeed = 3;
constexpr double kFlightWidth = 1024;
/// The level whose butterflies sting up to three times in one dive.
constexpr int kSwarmLevel = 9;
/// Wolves sent to level 7 come weaker, though its roster sends none.
constexpr int kWolfPackLevel = 7;

} // namespace

// The bottom of the band grows with the width of the view: a width of 1024 puts it at 400, and
// 1280 at 500.
Enemy12::Enemy12()
    : CommonEnemy(kButterfly), trail_(addPose({"Sword", {-30, 50}})),
      lowestY_(toInt(400 * Consts::viewWidth() / kFlightWidth)) {
    // Index 0 draws the trail beneath the enemy's other clips.
    addChildAt(trail_, 0);
    if (Consts::ENEMYXML != kSwarmLevel)
        return;
    // These are changes to the stats already there, so the swarm still differs between modes. A
    // `counterattack` of 1 makes the roll in `Run` succeed, and a `counterdown` of 0.10 would fall
    // to 0.03.
    key = "Level9dieyao";
    stats.hp += 21000;
    stats.attack += 600;
    stats.counterattack = 1;
    stats.experience += 250;
    stats.counterdown -= 0.07;
    stats.sworddown -= 0.07;
    stats.glodvalue += 400;
}

void Enemy12::added() {
    CommonEnemy::added();
    // The trail belongs to the dive alone, so it is hidden whenever the butterfly enters a world,
    // also when it is used again.
    stopClip(*trail_);
}

void Enemy12::Run() {
    // It takes its bearings from the lower right of its body, whichever way it faces.
    const Point from{x + pivotX, body().bottom()};
    const Point hero = heroCentre();
    // Both positions are read before the drift and the step forward, so the reach is judged from
    // where this frame began.
    drift();
    x += forward() * stats.speed;
    const bool heroInReach =
        steer(from.x, std::abs(from.x - hero.x), turn_, HeadBase::getInstance().x + kFlightWidth);
    // The order of the tests matters. The cooldown is spent only when the hero is near in both
    // directions, and it is spent before the roll, so a failed roll also costs the full wait: with
    // a `visualrange` of 90, the next try comes 90 updates later.
    if (heroInReach && std::abs(from.y - hero.y) < stats.attackrange && dive_.spend(stats.visualrange) &&
        chance(stats.counterattack))
        MosterState(ATTACK);
}

// Every 60th call picks up or down with even odds, and the limits overrule that pick. Rising from
// 81, it is clamped to 80 and turned round, so that the next call, unless it picks again, takes it
// to 82.
void Enemy12::drift() {
    if (whim_.beat())
        sinking_ = chance(0.5);
    y = std::clamp(y + (sinking_ ? kDriftSpeed : -kDriftSpeed), kHighestFlightY, lowestY_);
    if (y <= kHighestFlightY)
        sinking_ = true;
    if (y >= lowestY_)
        sinking_ = false;
}

void Enemy12::beginAttack() {
    CommonEnemy::beginAttack();
    startClip(*trail_);
    // A fresh cadence drops any count left from the last dive, which would bring the first sting
    // too early.
    sting_ = Cadence(5);
    stings_ = 0;
}

void Enemy12::EnemyAttack() {
    x += forward() * kDiveSpeed;
    // The dive only ever descends, and it is not held to the flight band; the next `drift` brings
    // `y` back within the limits.
    if (y < Consts::hero->body().y)
        y += kDiveSpeed;
    // This has to come before the base call, which ends the attack on a finished clip and may make
    // another clip the current one.
    if (currentClip().isComplete())
        stopClip(*trail_);
    CommonEnemy::EnemyAttack();
}

void Enemy12::tryToHit() {
    if (Consts::ENEMYXML != kSwarmLevel)
        return CommonEnemy::tryToHit();
    // The beat is counted first, so it advances in every frame of the hit window, touching or not.
    // The first sting can come on the fifth call, and a beat that misses the hero is lost without
    // using up one of the three.
    if (sting_.beat() && stings_ < 3 && attackBoxTouchesHero()) {
        ++stings_;
        hitHero();
    }
}

Enemy13::Enemy13() : CommonEnemy(kFlower) {}

Enemy15::Enemy15() : CommonEnemy(kJackal) {
    // Here the stats are replaced, not adjusted, and follow the hero's level. At level 8 the
    // factor is 3, which gives 375 hp, 15 defense, 15 attack and 12 fixed damage.
    if (Consts::ENEMYXML == stage_number::kSecondDungeon) {
        const int factor = secondDungeonFactor();
        key = "Level11chailang";
        stats.hp = 125.0 * factor;
        stats.defense = 5.0 * factor;
        stats.attack = 5.0 * factor;
        stats.fixeddamage = 4 * factor;
        payAsSecondDungeon(stats, 19);
    } else if (Consts::ENEMYXML == stage_number::kSecondTier) {
        key = "Level15chailang";
        stats.hp = 1500;
        stats.attack = 100;
        // Rolled once for each jackal built, from 25 to 30; `MosterState` adds its own roll to
        // this for each attack, but this kind does not use it.
        stats.fixeddamage = 25 + randomUpTo(5);
        payAsFifthDungeon(stats);
    }
}

Enemy16::Enemy16() : CommonEnemy(kGreatWolf) {
    if (Consts::ENEMYXML == kWolfPackLevel) {
        key = "Level7panglang";
        stats.hp -= 5500;
        return;
    }
    if (Consts::ENEMYXML != stage_number::kSecondDungeon)
        return;
    // The hero must exist by now, as the factor is read from his level.
    const int factor = secondDungeonFactor();
    key = "Level11panglang";
    stats.hp = 400.0 * factor;
    stats.defense = 3.0 * factor;
    stats.attack = 3.0 * factor;
    // An odd factor gives a half here, so it is made whole; a factor of 4 gives 18.
    stats.fixeddamage = toInt(4.5 * factor);
    payAsSecondDungeon(stats, 9);
}

Enemy35::Enemy35() : CommonEnemy(kRat) {}

Enemy36::Enemy36() : CommonEnemy(kCat) {}

} // namespace iron
