/*
 * Tells the tiers of the fifth dungeon apart and sets the pay and growth of dungeon enemies from
 * the stage and the hero's level.
 */
#include "game/enemy/dungeon_rules.h"

#include "game/core/consts.h"
#include "game/enemy/combat.h"
#include "game/hero/base_hero_entity.h"
#include "platform/numbers.h"

namespace iron {

std::optional<std::size_t> fifthDungeonTier() {
    if (Consts::ENEMYXML < stage_number::kFirstTier || Consts::ENEMYXML > stage_number::kThirdTier)
        return std::nullopt;
    return static_cast<std::size_t>(Consts::ENEMYXML - stage_number::kFirstTier);
}

void payAsFifthDungeon(EnemyStatRecord& stats) {
    constexpr std::array kExperiencePerRun{35000.0, 105000.0, 210000.0};
    constexpr int kEnemiesPerRun = 76;
    // In the second tier this is 105000 / 76, about 1382. `value()` throws outside the three
    // tiers, so callers check the stage first.
    stats.experience = kExperiencePerRun.at(fifthDungeonTier().value()) / kEnemiesPerRun;
    stats.downglod = Consts::ENEMYXML == stage_number::kThirdTier ? 1 : 0;
}

int secondDungeonFactor() {
    // Levels up to 6 give 1, and level 8 gives 3.
    return std::max(1, Consts::hero->data.level() - 5);
}

void payAsSecondDungeon(EnemyStatRecord& stats, int spread) {
    // At level 9 the base is 450, so a spread of 19 gives 450 to 469.
    stats.glodvalue = toInt(std::sqrt(Consts::hero->data.level()) * 3000 / 20 + randomUpTo(spread));
    stats.downglod = 1;
}

} // namespace iron
