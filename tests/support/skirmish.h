#pragma once

#include "drive/fight.h"
#include "drive/hero_shortcut.h"
#include "drive/staging.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "support/test_game.h"

namespace iron {

/// A stage without its spawn points, and on its level ground a bare hero who can take any beating.
class Skirmish : public TestGame {
public:
    struct Options {
        std::string stage = "level1";
        int mode = 2;
        int tier = 1;
        int role = kRoleLiu;
        int level = 1;
    };

    explicit Skirmish(const Options& options) {
        drive::arriveAs(*this, options.role, options.level);
        hero().data.additionalHealthPoint = 1e6;
        hero().data.additionalMiss = -1;
        enter(options);
    }

    void enter(const Options& options) {
        drive::enterStage(*this, options.stage, options.mode, options.tier);
        const bool stepsAtTheStart =
            options.stage == "level3" || options.stage == "level5" || options.stage == "level7";
        heroX = stepsAtTheStart ? 850 : 450;
        prepare();
    }

    /// Begins the stage again as the defeat panel does.
    void retry() {
        ChangeWorld::change(ChangeWorld::LOSE_WORLD);
        step();
        stage().end();
        ChangeWorld::resume();
        step();
        prepare();
    }

    static BaseHeroEntity& hero() { return *Consts::hero; }
    static BaseWorld& stage() { return *ChangeWorld::currentWorld; }
    static std::size_t count(std::string_view entityType) { return stage().getType(entityType).size(); }

    template <class Kind = EnemyManager>
    Ptr<Kind> release(int type, double distance) {
        return std::dynamic_pointer_cast<Kind>(drive::release(*this, type, distance));
    }

    /// One frame with the hero held in his place. Gives the health that he lost in it.
    double endure() {
        drive::standHeroAt(heroX);
        HeroData& profile = hero().data;
        profile.setCurrentHP(profile.totalHP());
        step();
        return profile.totalHP() - profile.currentHP();
    }

    /// Endures until the condition holds, and gives the losses of the frames in which there were any.
    std::vector<double> endureUntil(const std::function<bool()>& condition, int mostFrames = 600) {
        std::vector<double> losses;
        while (!condition()) {
            if (mostFrames-- == 0)
                throw std::runtime_error("what the hero waited for did not happen");
            if (const double loss = endure(); loss > 0)
                losses.push_back(loss);
        }
        return losses;
    }

    /// Deals a killing blow as soon as one gets through, and waits for the enemy to leave.
    void slay(EnemyManager& enemy) {
        endureUntil([&enemy] {
            if (!enemy.isDying())
                enemy.MosterState(EnemyManager::BEATTACK, 1e7);
            return !enemy.world;
        });
    }

    double heroX = 0;

private:
    void prepare() {
        drive::emptyStage(*this);
        endure();
        endure();
    }
};

} // namespace iron
