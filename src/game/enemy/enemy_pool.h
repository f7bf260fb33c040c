#pragma once

#include "game/enemy/enemy_manager.h"
#include "platform/singleton.h"

namespace iron {

/// Every enemy and boss of the running stage, built while it loads. None is built or released during play:
/// one that leaves the world is idle again.
class EnemyPool final : public Singleton<EnemyPool>, private Owner {
public:
    /// Releases the enemies, and with them the boss bar and the blades.
    static void exitInstance();

    /// Builds the roster of a stage number (`Consts::ENEMYXML`), with the stats of the loaded tables.
    void fill(int stageNumber);
    /// Builds one more enemy for a type code of the spawn table. Null for a code that names no kind.
    Ptr<EnemyManager> build(int type);

    /// Whether the stage has enemies of that type code at all.
    [[nodiscard]] bool holds(int type) const;
    /// The idle enemy of that type code that came back last; null while all are out.
    [[nodiscard]] Ptr<EnemyManager> idle(int type) const;

private:
    struct Member {
        int type;
        Ptr<EnemyManager> enemy;
    };

    void moveToBack(const EnemyManager& enemy);

    std::vector<Member> members_;
};

} // namespace iron
