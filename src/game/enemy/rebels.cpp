/*
 * Describes seven kinds of foot enemy as constant tables and adds the few behaviours that set them
 * apart. A constructor hands its table to CommonEnemy, and some then change the key and stats when
 * Consts::ENEMYXML names another stage. In a fight the overrides pick the normal or the special
 * strike, renew the slide that moves the attack box, and step it as the attack runs. The stage
 * number is read in the constructor, so it has to be set before the enemy is made.
 */
#include "game/enemy/rebels.h"

#include "game/core/consts.h"
#include "game/enemy/dungeon_rules.h"

namespace iron {
namespace {

constexpr int kSpecialCooldownFrames = 180;
// Shared by the ox soldier and the spearman, the two Thrusters, whose thrust moves this box from x
// = 70 toward smaller x.
constexpr Rect kThrustBox{70, 90, 130, 20};

// With no special strike in the table, this kind relies on CommonEnemy's own choice of attack.
// Designated initializers must keep the order in which the struct declares its members, and
// members left out take their defaults.
constexpr CommonKind kFrogSoldier{
    .enemy = {.key = "Level1wabing",
              .group = "level1",
              .row = "wabing",
              .family = "Level1Wabing",
              .body = {33, 0, 40, 75},
              .stars = {-20, -25},
              .knockback = 10},
    .strike = {.pose = {"Attack", {-20, -25}}, .box = Rect{0, 8, 80, 80}},
};

constexpr CommonKind kOxSoldier{
    .enemy = {.key = "Level1Niubing",
              .group = "level1",
              .row = "niubing",
              .family = "Level1Niubing",
              .body = {65, 25, 42, 89},
              .stars = {-30, -40},
              .knockback = 10,
              .hit = {"BeAttack", {20, 10}}},
    .strike = {.pose = {"Attack", {-60, 0}}, .box = kThrustBox},
};

constexpr CommonKind kSpearman{
    .enemy = {.key = "Level2Qiangbing",
              .group = "level2",
              .row = "qiangbing",
              .family = "Level2Qiangbing",
              .body = {75, 30, 32, 89},
              .stars = {-20, -40},
              .knockback = 10,
              .rest = {"Rest", {10, 0}},
              .hit = {"BeAttack", {20, 23}}},
    .strike = {.pose = {"Attack1"}, .box = kThrustBox},
    .special = Strike{.pose = {"Attack2", {-140, -10}}, .box = kThrustBox, .bonus = 10},
};

// Both strikes share one box size but not one pose offset, since each clip needs its own shift to
// line up with the body.
constexpr CommonKind kAxeman{
    .enemy = {.key = "Level2futou",
              .group = "level2",
              .row = "futou",
              .family = "Level2Futou",
              .body = {65, 5, 95, 125},
              .stars = {-36, -25},
              .knockback = 10,
              .rest = {"Rest", {10, 0}},
              .hit = {"BeAttack", {20, -20}},
              .die = {"Die", {0, -60}}},
    .strike = {.pose = {"Attack1", {-45, -65}}, .box = Rect{-30, 0, 160, 120}},
    .special = Strike{.pose = {"Attack2", {-130, -40}}, .box = Rect{-30, 0, 160, 120}, .bonus = 15},
};

constexpr CommonKind kWraith{
    .enemy = {.key = "Level3silin",
              .group = "level3",
              .row = "silin",
              .family = "Level3Silin",
              .body = {75, 30, 32, 80},
              .stars = {-55, -35},
              .rest = {"Rest", {15, 12}},
              .hit = {"BeAttack", {23, 8}}},
    .strike = {.pose = {"Attack1", {-48, -76}}, .box = Rect{-20, 5, 100, 100}},
    .special = Strike{.pose = {"Attack2", {-205, 2}}, .box = Rect{-20, 5, 100, 100}, .bonus = 10},
    .restChance = 0.3,
};

constexpr CommonKind kHouseGuard{
    .enemy = {.key = "Level4panzi",
              .group = "level4",
              .row = "jingying",
              .family = "Level4Jingying",
              .body = {42, 5, 60, 115},
              .stars = {-15, -30},
              .knockback = 10,
              .rest = {"Rest", {0, 3}},
              .hit = {"BeAttack", {25, 0}}},
    .strike = {.pose = {"Attack1", {-65, -80}}, .box = Rect{-50, -20, 140, 120}, .firstFrame = 6},
    .special =
        Strike{
            .pose = {"Attack2", {-195, -68}}, .box = Rect{-90, -20, 140, 120}, .firstFrame = 6, .bonus = 15},
};

/// Two attacks in five are the special, as long as it is ready.
bool drawsSpecial(Cooldown& special) {
    // The order matters: no chance is rolled while the special is still cooling down, and spend()
    // comes last so that a lost roll leaves the special ready for the next attack.
    return special.ready() && chance(0.4) && special.spend(kSpecialCooldownFrames);
}

} // namespace

Enemy1::Enemy1() : CommonEnemy(kFrogSoldier) {}

void Thruster::beginAttack() {
    // The slide is renewed for every attack; without that, the next thrust would carry on from
    // where the last one left its slide.
    CommonEnemy::beginAttack();
    thrust_ = Slide(50, 18);
}

void Thruster::onAttackFrame(int /*frame*/) {
    // A step of 10 takes the box from x = 70 to 60. No facing factor is applied here, unlike
    // Enemy20's charge, which moves the body itself.
    attackquad->x -= thrust_.step();
}

Enemy2::Enemy2() : Thruster(kOxSoldier) {
    if (Consts::ENEMYXML != 2)
        return;
    key = "Level2niubing";
    // These are changes to what the base constructor left in stats, so a new base value shifts
    // this stage's soldier too: 100 hp would become 190.
    stats.hp += 90;
    stats.attack += 22;
    stats.defense += 2;
    stats.probability -= 100;
    stats.counterattack += 0.25;
    stats.counterdown += 0.05;
    stats.sworddown -= 0.05;
    stats.downglod -= 0.1;
    stats.glodvalue += 2;
}

// The special starts with its full wait of 180 frames, so the first attacks are normal ones.
Enemy4::Enemy4() : Thruster(kSpearman), special_(cooldown(kSpecialCooldownFrames)) {}

CommonEnemy::Choice Enemy4::chooseAttack() {
    return drawsSpecial(special_) ? Choice::Special : Choice::Normal;
}

Enemy6::Enemy6() : CommonEnemy(kAxeman), special_(cooldown(kSpecialCooldownFrames)) {
    if (Consts::ENEMYXML != 3)
        return;
    key = "Level3futou";
    stats.hp -= 500;
    stats.attack += 24;
    stats.defense += 5;
    stats.probability -= 100;
    stats.counterattack -= 0.1;
    stats.visualrange += 30;
    stats.downglod -= 0.1;
    stats.glodvalue -= 2;
}

CommonEnemy::Choice Enemy6::chooseAttack() {
    return drawsSpecial(special_) ? Choice::Special : Choice::Normal;
}

Enemy8::Enemy8() : CommonEnemy(kWraith), special_(cooldown(kSpecialCooldownFrames)) {
    if (Consts::ENEMYXML != 4)
        return;
    key = "Level4silin";
    stats.hp += 1400;
    stats.defense += 5;
    stats.counterattack -= 0.05;
    stats.experience += 10;
    stats.sworddown += 0.05;
    stats.downhp -= 0.05;
    stats.downmp -= 0.05;
    stats.hpvalue += 100;
    stats.mpvalue += 50;
    stats.glodvalue -= 5;
}

CommonEnemy::Choice Enemy8::chooseAttack() {
    // Renewed whichever strike is chosen, though tryToHit() steps it for the special alone.
    lunge_ = Slide(33, 5);
    // Distance is tested first, so a hero at 99 gets the normal strike and the cooldown stays
    // unspent. At 100 or more the special follows whenever it is ready, with no roll of chance.
    return distanceToHero() >= 100 && special_.spend(kSpecialCooldownFrames) ? Choice::Special
                                                                             : Choice::Normal;
}

void Enemy8::tryToHit() {
    // The box moves before the base looks for a hit, so the test uses the new position. Before
    // frame 16 of the special the box stays where the base put it.
    if (isSpecial() && frame() >= 16)
        attackquad->x -= lunge_.step();
    CommonEnemy::tryToHit();
}

// Starting at 0 leaves the special ready for the very first attack, subject to the roll in
// drawsSpecial().
Enemy10::Enemy10() : CommonEnemy(kHouseGuard), special_(cooldown(0)) {
    if (Consts::ENEMYXML == 5) {
        key = "Level5panzi";
        stats.hp -= 1000;
        stats.attack -= 2;
        stats.counterattack -= 0.2;
        stats.experience -= 26;
    } else if (Consts::ENEMYXML == stage_number::kFirstTier) {
        key = "Level14panzi";
        // Hp, attack and fixed damage are replaced outright here, while the lines from defense on
        // still adjust the base values. The pay rule is applied last, to the finished stats.
        stats.hp = 1500;
        stats.attack = 20;
        stats.fixeddamage = 5;
        stats.defense += 20;
        stats.speed -= 1;
        stats.probability += 100;
        stats.counterattack -= 0.26;
        payAsFifthDungeon(stats);
    }
}

CommonEnemy::Choice Enemy10::chooseAttack() {
    return drawsSpecial(special_) ? Choice::Special : Choice::Normal;
}

} // namespace iron
