/*
 * Plays a boss's attacks from `Pattern` objects, which the subclass builds afresh for each attack.
 * `beginAttack()` takes one, clears the count of hits and arms its box; `EnemyAttack()` then calls
 * its step each frame, until the clip ends or the step calls `finish()`. Hits add `bonus` to the
 * attack, and whatever `addEffect()` made is stopped when the pattern ends or the boss leaves.
 */
#include "game/boss/boss.h"

#include "game/enemy/all_enemies.h"
#include "game/enemy/dungeon_rules.h"
#include "game/enemy/hit_feedback.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "tinderbox/tb_world.h"

namespace iron {

Boss::Boss(const BossKind& kind)
    : EnemyManager(kind.enemy, Placement::ByArt), barName_(kind.barName), restChance_(kind.restChance) {}

Ptr<HealthBar> Boss::CreateBlood() {
    return isBoss() ? BossHp::sharedInstance() : EnemyManager::CreateBlood();
}

void Boss::scaleForSecondDungeon() {
    const int factor = secondDungeonFactor();
    stats.hp *= factor;
    stats.defense *= factor;
    stats.attack *= factor;
    stats.fixeddamage *= factor;
    payAsSecondDungeon(stats, 19);
    // From here on `beginAttack()` takes the fixed damage straight from `stats`, so the scaled
    // value is the one dealt.
    rollsFixedDamage_ = false;
}

Ptr<Clip> Boss::addEffect(std::string_view atlas, double scale, Playback playback) {
    return addEffect(AllEnemies::getMovie(atlas), AllEnemies::offsetOf(atlas), scale, playback);
}

Ptr<Clip> Boss::addEffect(Ptr<Clip> clip, Point at, double scale, Playback playback) {
    clip->moveTo(at);
    clip->setScale(scale);
    addHidden(clip, playback);
    return effects_.emplace_back(std::move(clip));
}

std::vector<Ptr<Clip>> Boss::addBladeRow(std::string_view atlas, double spacing, Playback playback) {
    constexpr int kBlades = 4;
    std::vector<Ptr<Clip>> row;
    for (int i = 0; i < kBlades; ++i) {
        const Ptr<Clip>& blade = row.emplace_back(addEffect(atlas, 1, playback));
        // Subtracting 1.5 centres the row, and the 0.5 turns a blade's centre into its left edge:
        // at width 100 and spacing 1 the blades start at -200, -100, 0 and 100.
        blade->x = blade->width() * ((i - (kBlades - 1) / 2.0) * spacing - 0.5);
        blade->y = hitimage->bounds().bottom() - blade->height();
    }
    return row;
}

Ptr<Enemy17Lang> Boss::addHolder(std::string holderType) {
    holder_ = make<Enemy17Lang>();
    holder_->type = std::move(holderType);
    holder_->touchable = false;
    return holder_;
}

bool Boss::startOnce(Clip& effect) {
    if (effect.visible)
        return false;
    startClip(effect);
    return true;
}

void Boss::centreOn(Node& picture, const Rect& area) {
    ui::centreAt(picture, area.centre());
}

void Boss::stopEffects() {
    for (const Ptr<Clip>& effect : effects_)
        stopClip(*effect);
}

void Boss::added() {
    if (isBoss()) {
        BossHp::getInstance().bossname->text = barName_;
        world->add(BossHp::getInstance());
    }
    if (holder_) {
        holder_->visible = false;
        world->add(holder_);
    }
    EnemyManager::added();
}

void Boss::removed() {
    stopEffects();
    if (holder_)
        world->remove(holder_);
    EnemyManager::removed();
}

void Boss::beginAttack() {
    if (!rollsFixedDamage_)
        remfixeddam = stats.fixeddamage;
    // Choosing may already start effects and spend cool-downs. The new bonus takes over only
    // afterwards, so a pattern can still read the last one while it is built.
    pattern_ = choosePattern();
    bonus = pattern_.bonus;
    hits = 0;
    setUntouchable(!pattern_.interruptible);
    showClip(pattern_.clip);
    if (pattern_.box)
        armAttackBox(*pattern_.box);
}

void Boss::EnemyAttack() {
    // Comes before the step, which therefore no longer runs once the clip is over.
    if (!pattern_.endsItself && currentClip().isComplete())
        return finish();
    pattern_.step();
}

void Boss::finish(double restChance) {
    stopEffects();
    endAttack(restChance);
}

bool Boss::canHit(int limit) const {
    return hits < limit && attackBoxTouchesHero();
}

void Boss::hit() {
    ++hits;
    dealDamage();
}

void Boss::hitHarder(int most) {
    bonus += randomUpTo(most);
    hit();
}

void Boss::raiseBonus(double range) {
    // The sum is cut, not the roll: 20 + 0.4 stays 20, but -100 + 0.4 becomes -99.
    bonus = toInt(bonus + Random::next() * range);
}

void Boss::dealDamage(std::optional<int> fixed) const {
    hurtHero(stats.attack + bonus, fixed.value_or(remfixeddam));
}

} // namespace iron
