/*
 * Finds whom a hero's blow touches and delivers it, for foes and for the rival of a duel alike. A
 * caller picks targets with targetsTouching(), passes over the slain, checks a HitList if one hit
 * per target is wanted, and then calls strike().
 */
#include "game/hero/strikes.h"

#include "game/enemy/enemy_manager.h"
#include "game/hero/base_hero_entity.h"
#include "platform/random.h"

#include <algorithm>

namespace iron {

std::vector<Ptr<TBEntity>> targetsTouching(BaseHeroEntity& attacker, Target kind, const Node& area) {
    if (kind == Target::Enemy)
        return attacker.collideAll("enemy", &area, "hitimage");
    return attacker.collideAll(attacker.isOpponent() ? "hero" : "HeroAI", &area, "collipse");
}

bool isSlain(const TBEntity& target, Target kind) {
    // The kind is tested first, as only an Enemy may be cast to EnemyManager.
    return kind == Target::Enemy && static_cast<const EnemyManager&>(target).isDying();
}

double strike(TBEntity& target, Target kind, const Blow& blow) {
    const double force = blow.crit ? blow.force * 2 : blow.force;
    if (kind == Target::Rival)
        return static_cast<BaseHeroEntity&>(target).beAttack(force);
    static_cast<EnemyManager&>(target).MosterState(EnemyManager::BEATTACK, force, blow.crit, blow.knockback,
                                                   blow.stun);
    return 0;
}

bool rollCrit(const BaseHeroEntity& attacker) {
    return Random::next() < attacker.data.crit();
}

bool HitList::add(const Ptr<TBEntity>& target) {
    // An expired entry locks to null, so it never matches a living target.
    if (std::ranges::any_of(targets_, [&target](const auto& known) { return known.lock() == target; }))
        return false;
    targets_.push_back(target);
    return true;
}

} // namespace iron
