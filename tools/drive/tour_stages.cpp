#include "drive/fight.h"
#include "drive/staging.h"
#include "drive/tour.h"
#include "game/boss/boss.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "game/stage/loading_road.h"

namespace iron::drive {
namespace {

struct Stop {
    std::string key;
    std::vector<int> bosses;
};

const std::vector<Stop> kStops{
    {"level1", {3}},       {"level2", {5}},   {"level3", {9}},   {"level4", {11}},     {"level5", {14}},
    {"level6", {17}},      {"level7", {38}},  {"level8", {24}},  {"level9", {23, 39}}, {"level10", {37}},
    {"fb2", {27, 28, 29}}, {"fb3", {30, 31}}, {"fb4", {22, 40}}, {"fb5", {52}},
};

void heal() {
    Consts::hero->data.setCurrentHP(Consts::hero->data.totalHP());
}

/// Steps until the condition holds or the frames are spent, keeping the hero alive.
void watch(Harness& game, int mostFrames, const std::function<bool()>& condition) {
    for (int frame = 0; frame < mostFrames && !condition(); ++frame) {
        heal();
        game.step();
    }
}

bool isSomeoneHit() {
    return !ChangeWorld::currentWorld->getType("textformosterhp").empty();
}

} // namespace

void tourStages(Tour& tour) {
    takeLoadingRoad(road::kVillage);
    tour.game.waitForWorld(Consts::LOADING_WORLD);
    tour.game.step(2);
    tour.shot("loading");
    tour.game.waitForWorld(Consts::VILLAGE_WORLD);

    for (const Stop& stop : kStops) {
        enterStage(tour.game, stop.key);
        tour.game.step(45);
        tour.shot("stage-" + stop.key + "-banner");
        // A well-equipped hero fells the first foes as they come, so he lets them gather.
        watch(tour.game, 150, [] { return false; });
        fight(tour.game, 600, [] { return heal(), isSomeoneHit(); });
        watch(tour.game, 2, [] { return false; });
        tour.shot("stage-" + stop.key + "-fight");
    }
}

void tourBosses(Tour& tour) {
    for (const Stop& stop : kStops) {
        enterStage(tour.game, stop.key);
        for (const int type : stop.bosses) {
            emptyStage(tour.game);
            watch(tour.game, 90, [] { return false; });
            standHeroAt(viewLeft() + 420);
            const auto boss = std::static_pointer_cast<Boss>(release(tour.game, type, 260));
            watch(tour.game, 30, [] { return false; });
            boss->MosterState(EnemyManager::ATTACK);
            const double health = Consts::hero->data.totalHP();
            int frames = 0;
            watch(tour.game, 80, [&] { return ++frames > 18 && Consts::hero->data.currentHP() < health; });
            tour.shot(fmt::format("boss-{}-{}", stop.key, boss->key));
        }
    }
}

} // namespace iron::drive
