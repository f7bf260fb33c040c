/*
 * Sets up the archers and heavier troops as constant tables, with stage variants applied in the
 * constructors from Consts::ENEMYXML or the dungeon helpers. CommonEnemy runs the attacks; the
 * overrides here choose the strike, reset per-attack state such as slides and flags, and then act
 * on it frame by frame. That moves an arrow's box, carries a charging body forward, throws a
 * pooled blade or pushes the hero. State kept for one attack must be reset as the next one starts,
 * or it leaks into it.
 */
#include "game/enemy/soldiers.h"

#include "game/core/consts.h"
#include "game/enemy/dungeon_rules.h"
#include "game/enemy/homing_blades.h"

namespace iron {
namespace {

constexpr CommonKind kMonkeyArcher{
    .enemy = {.key = "Level3gongjian",
              .group = "level3",
              .row = "gongjian",
              .family = "Level3Gongjian",
              .body = {75, 35, 27, 89},
              .stars = {-20, -40},
              .knockback = 10,
              .run = {"Run", {58, 16}},
              .rest = {"Rest", {58, 18}},
              .hit = {"BeAttack", {71, 29}},
              .die = {"Die", {30, 0}}},
    .strike = {.pose = {"Attack", {-192, -18}}, .box = Rect{20, 60, 130, 20}, .randomBonus = 9},
    .restChance = 1,
    .keepsAttacking = true,
};

constexpr CommonKind kCrossbowman{
    .enemy = {.key = "Level4gongjian",
              .group = "level4",
              .row = "gongjian",
              .family = "Level4Gongjian",
              .body = {90, 45, 27, 89},
              .stars = {-30, -40},
              .knockback = 10,
              .run = {"Run", {58, 16}},
              .rest = {"Rest", {60, 15}},
              .hit = {"BeAttack", {70, 39}},
              .die = {"Die", {15, 30}}},
    .strike = {.pose = {"Attack", {-185, 15}}, .box = Rect{67, 95, 100, 20}, .randomBonus = 24},
    .restChance = 1,
    .keepsAttacking = true,
};

constexpr CommonKind kDoubleBlades{
    .enemy = {.key = "Level7shuangdao",
              .group = "level7",
              .row = "shuangdao",
              .family = "Level7Shuangdao",
              .body = {52, 15, 60, 120},
              .stars = {-40, -20},
              .rest = {"Rest", {8, 0}},
              .hit = {"BeAttack", {25, -10}}},
    .strike = {.pose = {"Attack", {-34, -28}}, .box = Rect{-30, 0, 110, 150}, .firstFrame = 12},
    .restChance = 0.3,
};

constexpr CommonKind kShieldSoldier{
    .enemy = {.key = "Level7dunpai",
              .group = "level7",
              .row = "dunpai",
              .family = "Level7Dunpai",
              .body = {132, 3, 80, 130},
              .stars = {-50, 10},
              .rest = {"Rest", {14, 2}},
              .hit = {"BeAttack", {85, -18}},
              .die = {"Die", {0, -60}}},
    .strike = {.pose = {"Attack1"}, .box = Rect{-30, 20, 240, 100}, .firstFrame = 6},
    .interruptible = true,
    .rollsFixedDamage = false,
};

constexpr CommonKind kHeavyInfantry{
    .enemy = {.key = "Level7zhongjia",
              .group = "level7",
              .row = "zhongjia",
              .family = "Level7Zhongjia",
              .body = {32, 67, 65, 115},
              .stars = {-20, -50},
              .rest = {"Rest", {8, 0}},
              .hit = {"BeAttack", {25, 20}}},
    .strike = {.pose = {"Attack1", {-46, 0}}, .box = Rect{0, 50, 200, 140}},
    .special =
        Strike{.pose = {"Attack2", {-110, -26}}, .box = Rect{-80, 0, 160, 170}, .lastFrame = 18, .bonus = 15},
    .restChance = 0.3,
    .interruptible = true,
};

// The normal strike has no box, because its harm comes from the homing blade that onAttackFrame()
// launches. The special is a plain blow with a box of its own.
constexpr CommonKind kArmouredSoldier{
    .enemy = {.key = "Level8shenjia",
              .group = "level8",
              .row = "shenjia",
              .family = "Level8Shenjia",
              .body = {60, 20, 80, 160},
              .stars = {-30, -30},
              .rest = {"Rest", {16, 0}},
              .hit = {"BeAttack", {43, 0}}},
    .strike = {.pose = {"Attack1", {-6, -100}}, .box = std::nullopt},
    .special =
        Strike{
            .pose = {"Attack2", {-85, -118}}, .box = Rect{-40, 0, 140, 190}, .firstFrame = 25, .bonus = 10},
    .restChance = 0.3,
};

// Clip names of this family are in lower case, unlike those of the other tables here, so every
// pose is spelled out. Rest and hit share one clip.
constexpr CommonKind kBrute{
    .enemy = {.key = "Level51hc",
              .group = "fuben3",
              .row = "hc",
              .family = "Level13hc",
              .body = {18, 87, 90, 120},
              .stars = {0, -25},
              .knockback = 10,
              .run = {"run"},
              .rest = {"beattack", {0, 27}},
              .hit = {"beattack", {0, 27}},
              .die = {"die"}},
    .strike = {.pose = {"attack", {-185, 7}}, .box = Rect{-180, 0, 250, 175}, .firstFrame = 18},
    .restChance = 0,
};

} // namespace

void Archer::beginAttack() {
    CommonEnemy::beginAttack();
    // Counted afresh for each shot; left at zero, the next arrow's box would set off at once.
    drawLeft_ = drawFrames_;
    arrow_ = Slide(40, 4);
}

void Archer::onAttackFrame(int /*frame*/) {
    // The count drops before the test, so with 20 draw frames the box holds still for 19 calls and
    // first moves on the 20th. From then on it moves on every call until the next attack begins.
    if (--drawLeft_ <= 0)
        attackquad->x -= arrow_.step();
}

Enemy7::Enemy7() : Archer(kMonkeyArcher, 20) {}

Enemy25::Enemy25() : Archer(kCrossbowman, 10) {
    if (Consts::ENEMYXML != stage_number::kFirstTier)
        return;
    key = "Level14gongjian";
    stats.hp = 400;
    stats.attack = 30;
    stats.fixeddamage = 5;
    stats.probability += 100;
    payAsFifthDungeon(stats);
}

Enemy26::Enemy26() : CommonEnemy(kDoubleBlades) {
    if (Consts::ENEMYXML != stage_number::kThirdTier)
        return;
    key = "Level16shuangdao";
    stats.hp = 3000;
    stats.attack = 150;
    // Rolled once, when the soldier is made, so two soldiers of the same stage can differ while
    // each keeps his own value for life.
    stats.fixeddamage = 50 + randomUpTo(7);
    stats.defense = 90;
    stats.probability -= 100;
    stats.visualrange += 30;
    stats.glodvalue = 5000;
    payAsFifthDungeon(stats);
}

Enemy19::Enemy19() : CommonEnemy(kShieldSoldier), block_(addPose({"Attack2", {85, -13}})) {
    if (Consts::ENEMYXML != stage_number::kSecondDungeon)
        return;
    // Read once so that the four stats below scale together: a factor of 10 gives 2500 hp, 45
    // defense, 40 attack and 40 fixed damage.
    const int factor = secondDungeonFactor();
    key = "Level11dunpai";
    stats.hp = 250.0 * factor;
    stats.defense = 4.5 * factor;
    stats.attack = 4.0 * factor;
    stats.fixeddamage = 4 * factor;
    payAsSecondDungeon(stats, 19);
}

void Enemy19::takeHit() {
    // Four hits in five take the usual path. A blocked one still shows its number but skips the
    // base reaction and plays the block pose instead.
    if (!chance(0.2))
        return CommonEnemy::takeHit();
    showDamageNumber();
    showClip(block_);
}

Enemy20::Enemy20() : CommonEnemy(kHeavyInfantry) {
    if (Consts::ENEMYXML == 8) {
        key = "Level8zhongjia";
        // Stage 8 adjusts the base values, whereas the second tier below replaces hp, attack,
        // fixed damage and defense, so only its counterattack still depends on the base before the
        // pay rule runs.
        stats.hp -= 5000;
        stats.attack += 26;
        stats.visualrange += 30;
        stats.experience -= 30;
        stats.hpvalue += 100;
        stats.mpvalue += 50;
        stats.glodvalue -= 65;
        stats.counterdown -= 0.2;
        stats.sworddown -= 0.2;
    } else if (Consts::ENEMYXML == stage_number::kSecondTier) {
        key = "Level15zhongjia";
        stats.hp = 4000;
        stats.attack = 160;
        stats.fixeddamage = 30 + randomUpTo(5);
        stats.defense = 90;
        stats.counterattack -= 0.4;
        payAsFifthDungeon(stats);
    }
}

CommonEnemy::Choice Enemy20::chooseAttack() {
    // Renewed for both strikes, but used by the normal one alone, which is the charge.
    charge_ = Slide(60, 10);
    // The special is taken whenever it is ready, without a roll. The first wait is 180 frames, set
    // in the header; later ones are 300.
    return special_.spend(300) ? Choice::Special : Choice::Normal;
}

void Enemy20::onAttackFrame(int /*frame*/) {
    // This moves the soldier himself, so the step needs forward() to follow his facing.
    if (!isSpecial())
        x += forward() * charge_.step();
}

Enemy21::Enemy21() : CommonEnemy(kArmouredSoldier) {
    if (Consts::ENEMYXML == 9) {
        key = "Level9shenjia";
        stats.hp += 10000;
        stats.attack += 60;
        stats.hpvalue += 100;
        stats.mpvalue += 50;
        stats.glodvalue += 60;
        stats.counterdown -= 0.02;
        stats.sworddown -= 0.02;
    } else if (Consts::ENEMYXML == stage_number::kThirdTier) {
        key = "Level16shenjia";
        stats.hp = 5000;
        stats.attack = 200;
        stats.fixeddamage = 60 + randomUpTo(8);
        stats.defense = 100;
        stats.speed += 2;
        stats.glodvalue = 5000;
        payAsFifthDungeon(stats);
    }
}

CommonEnemy::Choice Enemy21::chooseAttack() {
    // Cleared with every choice, which gives each normal attack one blade to throw.
    hasThrown_ = false;
    // Distance comes before spend(), so a hero at 141 leaves the heavy blow ready and gets a blade
    // if that is ready. A close hero can also get a blade while the blow cools down; with both
    // cooling there is no attack.
    if (distanceToHero() <= 140 && special_.spend(180))
        return Choice::Special;
    return throw_.spend(90) ? Choice::Normal : Choice::None;
}

void Enemy21::onAttackFrame(int frame) {
    // The blade leaves on the first call at frame 32 or later, and the flag stops the frames after
    // it from throwing again.
    if (isSpecial() || frame < 32 || hasThrown_)
        return;
    hasThrown_ = true;
    // The pool gives a blade that is in no world, and launch() sets it flying. It starts 70 ahead
    // of the soldier: from x = 300 that is 370 when forward() is 1.
    Enemy21Swordpool::getInstance().getBullet().launch({x + forward() * 70, y});
}

Enemy51::Enemy51() : CommonEnemy(kBrute) {
    struct Tier {
        std::string_view key;
        double hp, attack, extraDefense;
        int fixeddamage, fixedSpread;
    };
    constexpr std::array kTiers{Tier{"Level51hc", 500, 30, 15, 5, 0},
                                Tier{"Level52hc", 2000, 150, 15, 20, 10},
                                Tier{"Level53hc", 4000, 300, 45, 40, 20}};
    // Outside the fifth dungeon's tiers there is no index, and the brute keeps his base stats.
    const auto index = fifthDungeonTier();
    if (!index)
        return;
    // at() throws if the index runs past the table, so a new tier needs its row here. Index 1
    // gives 2000 hp, 150 attack, 15 extra defense and fixed damage of 20 plus a roll on a spread
    // of 10.
    const Tier& tier = kTiers.at(*index);
    key = tier.key;
    stats.hp = tier.hp;
    stats.attack = tier.attack;
    stats.fixeddamage = tier.fixeddamage + randomUpTo(tier.fixedSpread);
    stats.defense += tier.extraDefense;
    stats.speed += 1;
    stats.glodvalue = 250;
    payAsFifthDungeon(stats);
}

void Enemy51::beginAttack() {
    CommonEnemy::beginAttack();
    shove_ = Slide(30, 5);
}

void Enemy51::tryToHit() {
    // Until the blow lands, the base keeps testing for a hit. Later calls push the hero along the
    // brute's facing instead, so one cleave does not hit twice; the call that lands the hit does
    // not push yet.
    if (hasHit())
        shoveHero(forward() * shove_.step());
    else
        CommonEnemy::tryToHit();
}

} // namespace iron
