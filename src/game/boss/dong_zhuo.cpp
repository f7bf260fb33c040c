/*
 * Chooses a boss's patterns by health first, then by distance, with the tornado as the fallback.
 * The summon, the bats and the tornado's flight are timed by `power_` and not by their clips. The
 * tornado travels in a holder that `update()` moves, so it can outlive the pattern that cast it,
 * and it strikes with the `bonus` of the latest one. Two flags tie him to the partner he summons,
 * and one of them holds back the exit.
 */
#include "game/boss/dong_zhuo.h"

#include "game/boss/lu_bu.h"
#include "game/core/consts.h"
#include "game/enemy/all_enemies.h"
#include "game/enemy/dungeon_rules.h"
#include "game/enemy/enemy_pool.h"
#include "game/hero/base_hero_entity.h"
#include "tinderbox/tb_world.h"

namespace iron {
namespace {

constexpr BossKind kDongZhuo{
    .enemy = {.key = "Level9Boss",
              .group = "level9",
              .row = "boss",
              .family = "Level9Boss",
              .body = {120, 98, 105, 210},
              .stars = {0, -40}},
    .barName = "董卓",
    .restChance = 0.2,
};

constexpr int kLuBuType = 39;
constexpr Rect kBatBox{-165, 20, 340, 280};
constexpr int kSpellPower = 180;
constexpr int kTornadoPower = 380;
constexpr int kPowerPerFrame = 2;

} // namespace

Enemy23::Enemy23()
    : Boss(kDongZhuo), tornadoPicture_(tornado_->addChild(AllEnemies::getMovie("Level9BossAttack3Sword2"))) {
    const double half = kBatBox.width / 2;
    centreOn(*frontBats_, {kBatBox.x, kBatBox.y, half, kBatBox.height});
    centreOn(*backBats_, {kBatBox.x + half, kBatBox.y, half, kBatBox.height});
    if (Consts::ENEMYXML != stage_number::kFourthDungeon)
        return;
    key = "Level13Boss";
    stats.hp = 200000;
    stats.sworddown = 0.1;
    stats.counterdown = 0;
}

void Enemy23::added() {
    // A new try may summon again, so the partner of the last one has to be forgotten.
    hasSummoned_ = false;
    luBu_ = nullptr;
    batBeat_ = Cadence(13);
    Boss::added();
}

void Enemy23::update() {
    Boss::update();
    if (isDying() && frame() <= 33)
        startOnce(*deathOverlay_);
    else
        stopClip(*deathOverlay_);
    if (tornado_->visible)
        moveTornado();
}

void Enemy23::removed() {
    tornadoPicture_->halt();
    Boss::removed();
}

Pattern Enemy23::choosePattern() {
    // With 200000 health this first holds at 100000. A distance of exactly 350 fails both tests
    // below and leaves the tornado.
    if (hp <= stats.hp / 2 && !hasSummoned_)
        return summon();
    if (distanceToHero() > 350 && suction_.spend(450))
        return suction();
    if (distanceToHero() < 350 && batSwarm_.spend(300))
        return batSwarm();
    return tornado();
}

Pattern Enemy23::summon() {
    hasSummoned_ = true;
    batsHaveBitten_ = false;
    power_ = kSpellPower;
    startClip(*summonEffect_);
    auto step = [this] {
        if (power_ > 0) {
            // 180 at 2 a frame lasts 90 frames, or fewer if a flying tornado draws on it too.
            power_ -= kPowerPerFrame;
            return;
        }
        bringInLuBu();
        finish();
    };
    // Carries over the last pattern's bonus, since a tornado still in the air strikes with it.
    return {.name = "summon", .clip = summonClip_, .bonus = bonus, .endsItself = true, .step = step};
}

void Enemy23::bringInLuBu() {
    luBu_ = std::dynamic_pointer_cast<Enemy39>(EnemyPool::getInstance().idle(kLuBuType));
    if (!luBu_)
        return;
    luBu_->lvbuisalive = luBu_->dongzhuoisalive = true;
    luBu_->moveTo({viewLeft() + 800, 0});
    world->add(luBu_);
}

/// It does no damage, but drags the hero to just in front of him.
Pattern Enemy23::suction() {
    startClip(*suctionEffect_);
    auto step = [this] {
        if (suctionEffect_->isComplete())
            return finish(0);
        power_ -= kPowerPerFrame;
        if (suctionEffect_->currentFrame() < 11)
            return;
        double& heroX = Consts::hero->x;
        const double inFront = (heroX - x) * forward();
        // A hero 200 in front is pulled to 170; one nearer than 60, or behind, is set at 60.
        heroX = x + forward() * (inFront < 60 ? 60 : inFront - 30);
    };
    return {.name = "suction", .clip = suctionClip_, .endsItself = true, .step = step};
}

Pattern Enemy23::batSwarm() {
    power_ = kSpellPower;
    auto step = [this] {
        if (power_ <= 0) {
            // Refilled so that a tornado still in flight does not vanish with the swarm.
            power_ = kSpellPower;
            return finish();
        }
        power_ -= kPowerPerFrame;
        // `canHit()` comes first, so no beat is used up out of reach. The flag grants one bite
        // without a beat, and only a summon renews it.
        if (canHit() && (batBeat_.beat() || !std::exchange(batsHaveBitten_, true)))
            strike();
        if (frame() >= 10 && startOnce(*frontBats_)) {
            startClip(*backBats_);
            armAttackBox(kBatBox);
            // The time starts over when the bats appear, which gives them a full 90 frames of
            // their own.
            power_ = kSpellPower;
        }
    };
    return {.name = "bat swarm", .clip = batClip_, .bonus = -100, .endsItself = true, .step = step};
}

Pattern Enemy23::tornado() {
    batBeat_ = Cadence::startingNow(13);
    tornadoBeat_ = Cadence(5);
    startClip(*tornadoCast_);
    auto step = [this] {
        power_ -= kPowerPerFrame;
        if (tornadoClip_->isComplete())
            return finish();
        // `launchTornado()` stops the cast, so one cast launches once.
        if (tornadoCast_->visible && tornadoCast_->isComplete())
            launchTornado();
    };
    return {.name = "tornado", .clip = tornadoClip_, .bonus = 300, .endsItself = true, .step = step};
}

void Enemy23::launchTornado() {
    stopClip(*tornadoCast_);
    power_ = kTornadoPower;
    tornadoSpeed_ = forward() * 10;
    tornado_->moveTo({x - (facesLeft() ? 170 : 20), y + 80});
    tornado_->visible = true;
    tornadoPicture_->start();
}

void Enemy23::moveTornado() {
    tornado_->x += tornadoSpeed_;
    if (!tornadoBeat_.beat())
        return;
    if (touchesHero(*tornado_))
        strike();
    // With nothing else drawing on it, 380 lasts for 76 beats at 5 each, and the 77th takes the
    // tornado away.
    if (power_ > 0) {
        power_ -= 5;
        return;
    }
    power_ = 0;
    tornado_->visible = false;
    tornadoPicture_->halt();
}

void Enemy23::strike() {
    raiseBonus(50);
    dealDamage();
}

bool Enemy23::opensExit() const {
    // Null if he died before summoning, or if no Enemy39 was idle; then his own death is enough.
    return !luBu_ || !luBu_->lvbuisalive;
}

void Enemy23::EnemyDie() {
    if (luBu_)
        luBu_->dongzhuoisalive = false;
    Boss::EnemyDie();
}

} // namespace iron
