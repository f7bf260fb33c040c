// An enemy's wounds: changes of state, damage and its feedback, death and the rewards.

#include "game/assets/sound_manager.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/enemy/dungeon_rules.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/hit_feedback.h"
#include "game/goods/baoxiang.h"
#include "game/goods/getspecial.h"
#include "game/goods/goods_drop.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "game/levelflow/enter_point_panel.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace iron {
namespace {

constexpr double kFlinchLift = 15;
constexpr double kNumberRise = 80;

void playHitSound() {
    SoundManager::play(Consts::role == kRoleLiu ? "BeattackByRole1" : "BeattackByRole2");
}

} // namespace

void EnemyManager::MosterState(EnemyState state, double force, bool crit, std::optional<int> knockback,
                               bool stun) {
    // While the enemy is untouchable every request is dropped, whichever state it asks for.
    if (untouchable_)
        return;
    force_ = force * (1 + Consts::hero->data.addbuffbaoji);
    // A force of 100 with a buff of 0.25 becomes 125, and a defense of 30 leaves 95. Defense can
    // never bring a blow below 1.
    heartvalue_ = std::max(1, toInt(std::floor(force_) - stats.defense));
    // The enemy stays in `REST`, so the blow does not cut its stun short. Returning here also
    // skips the hit count and `bloodThirsty`.
    if (state == BEATTACK && state_ == REST && giddymc_ && Consts::role == kRoleZhang)
        return takeHitWhileStunned();
    if (state_ == RUN || state == DIE)
        removeStars();
    // Compares with the old state, so it must stand before the assignment below. A hit on an enemy
    // that is already reeling starts its hit stun over.
    if (state_ == BEATTACK && state == BEATTACK)
        hitStunTime_ = kHitStunFrames;
    state_ = state;
    goback_ = knockback.value_or(kind_.knockback);
    Isnotdefense = crit;

    if (state == BEATTACK) {
        HeadBase::getInstance().countHit();
        stunRequested_ = stun;
        // Comes after the renewal above, so that the zero wins and the stun need not wait for the
        // flinch to run out.
        if (stun)
            hitStunTime_ = 0;
        Consts::hero->bloodThirsty(heartvalue_);
    } else if (state == ATTACK) {
        // One roll serves the whole attack: a `fixeddamage` of 25 becomes 25 to 29, or 25 to 44
        // for a boss.
        remfixeddam = stats.fixeddamage + randomUpTo(isBoss() ? 19 : 4);
    } else if (state != DIE) {
        // Only `RUN` and `REST` clear this, so a chain of hits lifts and pushes the enemy once.
        hasFlinched_ = false;
    }
    // Must come last, as it acts on the fields set above and can call `MosterState` again when the
    // blow kills.
    CurrentMovieClipChange();
}

void EnemyManager::CurrentMovieClipChange() {
    // The box of the last attack goes with every change of state, so it cannot outlast that
    // attack; a new attack arms its own.
    removeChild(*attackquad);
    switch (state_) {
    case RUN:
        return showClip(mcRun_);
    case REST:
        return showClip(mcRest_);
    case DIE:
        return showClip(mcDie_);
    case ATTACK:
        return beginAttack();
    case BEATTACK:
        // A force of 0 also fails this test, and then the clip plays but no health is lost.
        if (force_ != 0 && !std::isnan(force_))
            return takeHit();
        logError("Hero Attackforce is NaN!");
        return showClip(mcBeattack_);
    }
}

void EnemyManager::takeHit() {
    showDamageNumber();
    // After a fatal blow the death clip is already showing, and the flinch must not replace it.
    if (loseHealth())
        showClip(mcBeattack_);
}

void EnemyManager::takeHitWhileStunned() {
    playHitSound();
    // Replaces the random height with a fixed one, 80 above the top of the body.
    showDamageNumber()->y = y + kind_.body.y - kNumberRise;
    if (loseHealth())
        showBar();
}

// Returns whether the enemy survived. If it did not, the change to `DIE` has already been made, so
// callers must leave its clip and bar alone.
bool EnemyManager::loseHealth() {
    hp = std::max(0.0, hp - heartvalue_);
    bar_->setFill(hp / stats.hp);
    if (hp > 0)
        return true;
    hideBar();
    MosterState(DIE);
    return false;
}

Ptr<Node> EnemyManager::showDamageNumber() {
    auto number = make<TextHp>(heartvalue_);
    number->x = x - 10 * Random::next() - (TextHp::kWidth - kind_.body.width) / 2;
    number->y = y + kind_.body.y - kNumberRise * Random::next();
    ChangeWorld::currentWorld->add(number);
    return number;
}

void EnemyManager::updateHitStun() {
    --hitStunTime_;
    // The exchange lets this run only on the first call of a flinch. The push goes against the way
    // the enemy faces: facing right with a `goback_` of 10, it moves 10 to the left.
    if (!std::exchange(hasFlinched_, true)) {
        y -= kFlinchLift;
        x -= forward() * goback_;
        playHitSound();
        showSpark(kind_.body.width, kind_.body.height);
    }
    showBar();
    EnemyBeAttack();
}

void EnemyManager::showSpark(double right, double down) {
    ChangeWorld::currentWorld->add(spark_);
    spark_->moveTo({x + right - 65, y + down - 100});
}

void EnemyManager::showBar() {
    // A bar that already shows keeps its count, so further hits do not prolong it.
    if (isBoss() || barTime_ > 0)
        return;
    barTime_ = kBarFrames;
    ChangeWorld::currentWorld->add(bar_);
    placeBar();
}

void EnemyManager::placeBar() {
    bar_->moveTo({x - bar_->width() / 2, y + kind_.body.y - 30});
}

void EnemyManager::updateBar() {
    if (barTime_ > 0 && --barTime_ == 0)
        hideBar();
}

void EnemyManager::hideBar() {
    barTime_ = 0;
    if (bar_->world)
        bar_->world->remove(bar_);
}

void EnemyManager::updateDeath() {
    // This is called until the death clip is over, so the flag keeps the experience from being
    // paid more than once. Loot waits for the end of the clip.
    if (!std::exchange(hasDied_, true)) {
        playHitSound();
        showSpark(kind_.body.width / 2, kind_.body.height / 2);
        HeroData& profile = Consts::hero->data;
        const int gain = toInt(stats.experience * profile.vipExpAppand());
        profile.setCurrentEXP(profile.currentEXP() + gain);
        Consts::hero->expaddShow(std::to_string(gain), "exp");
        HeadBase::getInstance().updateExpText();
    }
    if (currentClip_->isComplete())
        EnemyDie();
}

void EnemyManager::EnemyDie() {
    if (opensExit()) {
        EnterPointPanel::open();
    }
    dropLoot();
    if (isBoss())
        grantBossRewards();
    // Leaving comes last, because the loot and the chest still need this enemy's position and
    // `world`, and the world may hold the last reference to it.
    world->remove(*this);
}

void EnemyManager::dropLoot() {
    if (chance(stats.downglod))
        Downgoods(reward::kGold, stats.glodvalue);
    if (chance(stats.downhp))
        Downgoods(reward::kHpPotion, stats.hpvalue);
    if (chance(stats.downmp))
        Downgoods(reward::kMpPotion, stats.mpvalue);

    // Picks one entry evenly and then rolls once, so a longer list does not drop more. With four
    // entries, odds of 0.2 and an `equPossibility` of 1.5, something falls with a chance of 0.3,
    // and each entry with 0.075.
    const auto drawFrom = [this](const std::vector<Drop>& list, double odds) {
        if (list.empty())
            return;
        const Drop& drop = list.at(static_cast<std::size_t>(Random::below(static_cast<int>(list.size()))));
        if (chance(odds * Consts::hero->data.equPossibility()))
            Downgoods(drop.id, drop.value);
    };
    drawFrom(drops_.equipmentarray, stats.counterdown);
    drawFrom(drops_.swordarray, stats.sworddown);
    drawFrom(drops_.speciesarray, stats.goodsdown);
}

void EnemyManager::grantBossRewards() {
    HeroData& profile = Consts::hero->data;
    HeadBase& hud = HeadBase::getInstance();
    // Reading the flag also clears it, so the extra revive is given once each time the flag is
    // set.
    if (std::exchange(profile.getReviveGoldBool, false)) {
        ++profile.reviveGold;
        TipUtil::getTip1("每日首次通关复活数+1");
        hud.updateFuhuotxt();
    }
    ChangeWorld::currentWorld->maxEnemiesPerScreen = 0;
    if (!fifthDungeonTier()) {
        const auto chest = make<Baoxiang>();
        chest->moveTo({hud.x + 476, -100});
        world->add(chest);
    }
    // Between 1 and 15.
    Downgoods(reward::kPrestige, 1 + randomUpTo(14));
}

void EnemyManager::Downgoods(int id, double count) {
    const auto item = Getspecial::Getgoods(id, count);
    if (!item)
        return;
    // Loot falls where the hero can get at it while the camera is locked.
    const double viewX = HeadBase::getInstance().x;
    // With the view at 300, a drop at 280 is moved to 350, and one at 1230 to 1124.
    double dropX = x - 100 * Random::next();
    if (dropX <= viewX)
        dropX = viewX + 50;
    else if (dropX >= viewX + 924)
        dropX = viewX + 824;
    GoodsDrop::drop(item, {dropX, y - 100});
}

} // namespace iron
