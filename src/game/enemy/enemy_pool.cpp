/*
 * Keeps the stage's enemies in one list whose order tells which came back last. fill() builds them
 * from the roster, and each enemy's left signal moves its entry to the back, where idle() starts
 * its search. An entry counts as idle while its enemy has no world.
 */
#include "game/enemy/enemy_pool.h"

#include "game/enemy/bestiary.h"
#include "game/enemy/hit_feedback.h"
#include "game/enemy/homing_blades.h"
#include "wire/tables.h"

#include <pugixml.hpp>

namespace iron {

void EnemyPool::exitInstance() {
    if (const EnemyPool* pool = existing()) {
        for (const Member& member : pool->members_)
            member.enemy->Clear();
    }
    Enemy21Swordpool::exitInstance();
    BossHp::exitInstance();
    Singleton::exitInstance();
}

void EnemyPool::fill(int stageNumber) {
    const pugi::xml_document rosters = wire::parsedTable("rosters");
    for (const pugi::xml_node entry :
         rosters.document_element().find_child_by_attribute("stage", std::to_string(stageNumber).c_str())) {
        // A roster entry without a count builds one enemy; a count of 0 builds none.
        for (int built = 0; built < entry.attribute("count").as_int(1); ++built)
            build(entry.attribute("type").as_int());
    }
}

Ptr<EnemyManager> EnemyPool::build(int type) {
    Ptr<EnemyManager> enemy = makeEnemy(type);
    if (!enemy)
        return nullptr;
    // Captures a plain reference: a Ptr held by the enemy's own signal would keep the enemy alive.
    enemy->left.connect(*this, [this, &returned = *enemy] { moveToBack(returned); });
    members_.push_back({type, enemy});
    return enemy;
}

bool EnemyPool::holds(int type) const {
    return std::ranges::find(members_, type, &Member::type) != members_.end();
}

Ptr<EnemyManager> EnemyPool::idle(int type) const {
    const auto found = std::find_if(members_.rbegin(), members_.rend(), [type](const Member& member) {
        return member.type == type && !member.enemy->world;
    });
    return found != members_.rend() ? found->enemy : nullptr;
}

void EnemyPool::moveToBack(const EnemyManager& enemy) {
    // The others keep their order: when B returns, A B C becomes A C B.
    std::ranges::stable_partition(members_,
                                  [&](const Member& member) { return member.enemy.get() != &enemy; });
}

} // namespace iron
