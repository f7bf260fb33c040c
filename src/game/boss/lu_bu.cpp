/*
 * Runs the fights of a boss whose roar sends three wolves across the view and whose dash sweeps it
 * from edge to edge. LuBu holds the shared patterns; Enemy17 and Enemy31 rank them in
 * choosePattern by cooldown, distance and, for Enemy17, health. The wolves ride in one holder,
 * pack_, whose visibility is the state: roar shows it, LangMove drives it on each update and hides
 * it once it is far outside the view.
 */
#include "game/boss/lu_bu.h"

#include "game/controls/attack_button.h"
#include "game/core/consts.h"
#include "game/enemy/all_enemies.h"
#include "game/enemy/dungeon_rules.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr Rect kBody{165, 25, 70, 190};
constexpr Point kStars{-15, -40};

constexpr BossKind kLuBu{
    .enemy = {.key = "Level6Boss",
              .group = "level6",
              .row = "boss",
              .family = "Level6Boss",
              .body = kBody,
              .stars = kStars},
    .barName = "吕布",
    .restChance = 1,
};

constexpr BossKind kDemon{
    .enemy = {.key = "Level11Boss",
              .group = "fuben2",
              .row = "boss",
              .family = "Level11lvbu",
              .body = kBody,
              .stars = kStars,
              .run = {"run"},
              .rest = {"rest"},
              .hit = {"beattack"},
              .die = {"die"}},
    .barName = "吕布",
    .restChance = 1,
};

/// His rest after every pattern but the dash.
constexpr int kBreatherFrames = 30;
constexpr int kDashCooldownFrames = 300;
constexpr double kDashSpeed = 40;
constexpr double kWolfSpeed = 30;

/// Which side of the dash's start he is on; 0 when he stands on it.
int sideOf(double offset) {
    if (std::abs(offset) < 5)
        return 0;
    return offset < 0 ? -1 : 1;
}

} // namespace

LuBu::LuBu(const BossKind& kind, std::string_view attackWord) : Boss(kind) {
    const auto attack = [&](int number) { return addAttack(fmt::format("{}{}", attackWord, number)); };
    strikeClip_ = attack(0);
    roarClip_ = attack(1);
    slashClip_ = attack(2);
    dashClip_ = attack(4);
    roarEffect_ = addEffect("Level6BossAttack1paoxiao");
    slashEffect_ = addEffect("Level6BossAttack2Sword");

    // The order here is the index into wolfFixedDamage, which has three entries; a fourth wolf
    // would make its at() throw.
    for (const Point at : {Point{0, 0}, Point{-100, 80}, Point{80, 110}}) {
        wolves_.push_back({pack_->addChild(makeHitBox({at.x, at.y + 40, 200, 100})),
                           pack_->addChild(AllEnemies::getMovie("Level6BossAttack1Sword"))});
        wolves_.back().picture->moveTo(at);
    }
    // Taken after the children are in, since the width comes from them. The flip in releaseWolves
    // then turns about the middle.
    pack_->pivotX = std::floor(pack_->width() / 2);
}

void LuBu::added() {
    closeAttack_.restart(150);
    pack_->y = AttackButton::getInstance().y - 110;
    Boss::added();
}

void LuBu::update() {
    if (pack_->visible)
        LangMove();
    Boss::update();
}

bool LuBu::closesIn() {
    // Distance is tested first so that a far hero does not use up the cooldown.
    return distanceToHero() < 300 && closeAttack_.spend(200);
}

Pattern LuBu::closeAttack(int slashBonus, int strikeBonus) {
    return chance(0.5) ? slash(slashBonus) : strike(strikeBonus);
}

Pattern LuBu::strike(int strikeBonus) {
    restTime = kBreatherFrames;
    auto step = [this] {
        if (frame() >= 7 && canHit(1))
            hit();
    };
    return {.name = "strike",
            .clip = strikeClip_,
            .box = Rect{-90, 100, 330, 150},
            .bonus = strikeBonus,
            .step = step};
}

Pattern LuBu::slash(int slashBonus) {
    restTime = kBreatherFrames;
    startClip(*slashEffect_);
    auto step = [this] {
        if (frame() < 26)
            return;
        stopClip(*slashEffect_);
        if (canHit(1))
            hit();
    };
    return {.name = "slash",
            .clip = slashClip_,
            .box = Rect{-70, 100, 330, 100},
            .bonus = slashBonus,
            .step = step};
}

Pattern LuBu::roar() {
    restTime = kBreatherFrames;
    startClip(*roarEffect_);
    auto step = [this] {
        // A pack still crossing is left alone, so a second roar cannot pull it back to the edge.
        if (frame() >= 25 && !pack_->visible)
            releaseWolves();
        if (frame() >= 26)
            stopClip(*roarEffect_);
    };
    return {.name = "roar", .clip = roarClip_, .bonus = 10, .step = step};
}

void LuBu::releaseWolves() {
    pack_->x = viewLeft() + (facesLeft() ? 1324 : -300);
    pack_->scaleX = scaleX;
    pack_->visible = true;
    for (const Wolf& wolf : wolves_)
        wolf.picture->visible = true;
}

void LuBu::LangMove() {
    // Released at 1324 from the view's left edge, with scaleX 1 and a still view, the pack makes
    // 61 moves of 30 to reach -506, and the next call hides it.
    if (std::abs(pack_->x - (viewLeft() + 500)) >= 1000) {
        pack_->visible = false;
        return;
    }
    pack_->x -= pack_->scaleX * kWolfSpeed;
    for (std::size_t i = 0; i < wolves_.size(); ++i) {
        if (wolves_[i].picture->visible && touchesHero(*wolves_[i].box)) {
            // A wolf that bites vanishes, which limits it to one bite per release while the others
            // run on.
            wolves_[i].picture->visible = false;
            dealDamage(wolfFixedDamage.at(i));
        }
    }
}

/// To one edge of the view, to the other, and back to where he began; he can hit once on each leg.
Pattern LuBu::dash() {
    auto step = [this, start = x, side = 0, returns = 0]() mutable {
        // Both turns are read afresh each frame because the camera moves. Clamping the start
        // between them further down keeps it within his reach.
        const double leftTurn = viewLeft();
        const double rightTurn = viewRight() - kBody.width;
        x += forward() * kDashSpeed;
        // Only the edge he faces is tested, so once turned he does not turn again at once, though
        // he may still be beyond it.
        if (facesLeft() ? x < leftTurn : x > rightTurn) {
            Turn();
            hits = 0;
        }
        if (hits == 0 && touchesHero(*hitimage))
            hit();
        // Steps in the ground and a moving camera shift him, so passing his start counts like landing on it.
        const int lastSide = std::exchange(side, sideOf(x - std::clamp(start, leftTurn, rightTurn)));
        // From 500, facing left with the view's left at 0, he overshoots to -20, turns and lands
        // on 500 again: side goes from -1 to 0, the first return. On the next frame lastSide is 0,
        // so leaving the start is not counted. Coming back from the right edge makes the second.
        if (lastSide != 0 && side != lastSide && ++returns == 2)
            finish();
    };
    return {.name = "dash", .clip = dashClip_, .bonus = 150, .endsItself = true, .step = step};
}

Enemy17::Enemy17() : LuBu(kLuBu, "Attack") {}

void Enemy17::added() {
    hasTransformed_ = false;
    dashCooldown.restart(90);
    LuBu::added();
}

Pattern Enemy17::choosePattern() {
    if (hasTransformed_) {
        if (dashCooldown.spend(kDashCooldownFrames))
            return dash();
        return closesIn() ? closeAttack(560, 200) : strike(0);
    }
    // Tested only when a pattern is chosen, so a blow that takes him below the third does not cut
    // the current pattern short. With the 120000 of Enemy39 in the dungeon, he turns below 40000.
    if (hp < stats.hp / 3)
        return transformation();
    return closesIn() ? closeAttack(10, 0) : roar();
}

Pattern Enemy17::transformation() {
    hasTransformed_ = true;
    restTime = kBreatherFrames;
    startClip(*transformationEffect_);
    return {.name = "transformation", .clip = transformationClip_};
}

Enemy39::Enemy39() {
    const bool inDungeon = Consts::ENEMYXML == stage_number::kFourthDungeon;
    key = inDungeon ? "Level13lvbu" : "Level9lvbu";
    // The base constructors have run by now, so outside the dungeon the 50000 is added to the
    // inherited health.
    stats.hp = inDungeon ? 120000 : stats.hp + 50000;
    stats.fixeddamage = 180;
    wolfFixedDamage = {200, 206, 194};
}

void Enemy39::EnemyDie() {
    lvbuisalive = false;
    Enemy17::EnemyDie();
}

Enemy31::Enemy31() : LuBu(kDemon, "attack") {}

void Enemy31::added() {
    dashCooldown.restart(0);
    LuBu::added();
}

Pattern Enemy31::choosePattern() {
    if (dashCooldown.spend(kDashCooldownFrames))
        return dash();
    return closesIn() ? closeAttack(10, 0) : roar();
}

} // namespace iron
