#pragma once

#include "tinderbox/tb_entity.h"

#include <optional>

namespace iron {

class BaseHeroEntity;

/// Whom a hero's blow can land on.
enum class Target {
    Enemy, ///< Foes, bosses and the arena's lantern.
    Rival, ///< The other hero of a duel.
};

inline constexpr Target kTargets[]{Target::Enemy, Target::Rival};

/// One hit of a swing or a skill.
struct Blow {
    double force = 0; ///< A crit doubles it.
    bool crit = false;
    std::optional<int> knockback; ///< None leaves it to the kind of foe.
    bool stun = false;
};

/// Those targets whose bodies `area` overlaps, in the order in which they entered the world.
std::vector<Ptr<TBEntity>> targetsTouching(BaseHeroEntity& attacker, Target kind, const Node& area);
/// A foe that is dying takes no more blows.
bool isSlain(const TBEntity& target, Target kind);
/// Gives the damage that a rival took. A foe reports its own to the player's hero, and gives 0.
double strike(TBEntity& target, Target kind, const Blow& blow);
bool rollCrit(const BaseHeroEntity& attacker);

/// The targets that one swing or one cast has hit already.
class HitList {
public:
    /// Remembers the target, and tells whether it is new.
    bool add(const Ptr<TBEntity>& target);
    void clear() { targets_.clear(); }

private:
    std::vector<std::weak_ptr<TBEntity>> targets_;
};

} // namespace iron
