#include "drive/fight.h"
#include "drive/staging.h"
#include "drive/tour.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "game/stage/loading_road.h"
#include "game/stage/view_controller.h"

namespace iron::drive {
namespace {

struct Encounter {
    int type;
    double distance;
    int frames; ///< Into his first pattern, when it is at its height.
};

struct Stop {
    std::string key;
    double heroX; ///< On level ground, clear of the pads.
    std::vector<Encounter> bosses;
};

const std::vector<Stop> kStops{
    {"level1", 480, {{3, 210, 13}}},
    {"level2", 480, {{5, 150, 21}}},
    {"level3", 830, {{9, 220, 22}}},
    {"level4", 480, {{11, 260, 17}}},
    {"level5", 620, {{14, 200, 25}}},
    {"level6", 420, {{17, 320, 48}}},
    {"level7", 480, {{38, 190, 12}}},
    {"level8", 440, {{24, 220, 44}}},
    {"level9", 440, {{23, 240, 30}, {39, 200, 20}}},
    {"level10", 440, {{37, 230, 7}}},
    {"fb2", 420, {{27, 280, 14}, {28, 260, 23}, {29, 240, 22}}},
    {"fb3", 440, {{30, 200, 25}, {31, 320, 4}}},
    {"fb4", 400, {{22, 380, 24}, {40, 220, 44}}},
    {"fb5", 480, {{52, 260, 66}}},
};

void heal() {
    Consts::hero->data.setCurrentHP(Consts::hero->data.totalHP());
}

/// Steps with the hero kept alive and in his place.
void endure(Harness& game, const Stop& stop, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        heal();
        standHeroAt(stop.heroX);
        game.step();
    }
}

bool isSomeoneHit() {
    return !ChangeWorld::currentWorld->getType("textformosterhp").empty();
}

/// In the fifth dungeon, which must be running.
void showTraps(Tour& tour) {
    BaseWorld& stage = *ChangeWorld::currentWorld;
    emptyStage(tour.game);
    stage.isNotShake = false;
    const auto show = [&](const std::string& name, double scroll, int frames) {
        ViewController::rewind(stage);
        stage._viewController->scrollBy(scroll);
        endure(tour.game, {.heroX = scroll + 520}, frames);
        tour.shot(name);
    };
    show("traps-arrows", 1584, 60);
    show("traps-spikes", 4876, 54);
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
        endure(tour.game, stop, 150);
        fight(tour.game, 600, [] {
            heal();
            return isSomeoneHit();
        });
        tour.game.step(2);
        tour.shot("stage-" + stop.key + "-fight");
    }
    showTraps(tour);
}

void tourBosses(Tour& tour) {
    for (const Stop& stop : kStops) {
        enterStage(tour.game, stop.key);
        for (const Encounter& encounter : stop.bosses) {
            emptyStage(tour.game);
            endure(tour.game, stop, 90);
            const auto boss = release(tour.game, encounter.type, 400);
            // His cool-downs must run out for him to open with his best.
            endure(tour.game, stop, 12);
            boss->x = stop.heroX + encounter.distance;
            boss->MosterState(EnemyManager::ATTACK);
            endure(tour.game, stop, encounter.frames);
            tour.shot(fmt::format("boss-{}-{}", stop.key, boss->key));
        }
    }
}

} // namespace iron::drive
