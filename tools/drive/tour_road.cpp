/*
 * Photographs the way a player goes: the village, the map, a defeat, and a completed level with
 * its cards. visitVillage() must close what it opens, because visitMap() begins by pressing the
 * way out of the village. The progress shown is written straight into the hero's profile before
 * the screen that shows it is opened. visitResults() enters a stage by itself and does not depend
 * on where the map was left.
 */
#include "drive/fight.h"
#include "drive/player.h"
#include "drive/staging.h"
#include "drive/tour.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/goods/meteria.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"
#include "game/levelflow/enter_point_panel.h"
#include "game/levelflow/stage_counters.h"

namespace iron::drive {
namespace {

void visit(Tour& tour, std::string_view button, const std::string& picture) {
    tour.game.press(button);
    tour.shot(picture);
    tour.game.press("closebtn");
}

void visitVillage(Tour& tour) {
    tour.shot("village");
    visit(tour, "btn_proclamation", "village-notice");
    openFromDrawer(tour.game, "btnset");
    tour.shot("settings");
    tour.game.press("礼包");
    tour.game.type("TIESHIGUAN6618");
    tour.shot("settings-gift");
    // Two windows lie over each other, the gift code on top of the settings, so closing takes two
    // presses.
    tour.game.press("closebtn");
    tour.game.press("closebtn");
}

void openMap(Harness& game, int openLevel) {
    Consts::hero->data.openLevel = openLevel;
    goToMap(game);
}

void visitMap(Tour& tour) {
    Harness& game = tour.game;
    openMap(game, 1);
    tour.shot("map-new");
    visit(tour, "level1", "map-difficulty-new");
    // Back to the village first, since openMap() starts there, and the map opened next shows the
    // new profile.
    game.press("levelBack_btn");
    game.waitForWorld(ChangeWorld::VILLAGE_WORLD);

    HeroData& profile = Consts::hero->data;
    profile.baimafubenopen = true;
    profile.bagsData->setMeteria2Special(*makeMeteria(material::Baimatoken, 2));
    // The index counts from 0, so entry 7 belongs to the button level8 visited below.
    profile.highestScore[7] = 3412;
    profile.levelTotalTime[7][1] = 9;
    openMap(game, 10);
    game.step(10);
    tour.shot("map");
    visit(tour, "level8", "map-difficulty-spent");
    for (const std::string dungeon : {"fb2", "fb3", "fb4", "fb5"}) {
        visit(tour, dungeon, "map-" + dungeon);
    }
}

void visitResults(Tour& tour) {
    Harness& game = tour.game;
    enterStage(game, "level1");
    emptyStage(game);
    Consts::hero->data.addRevival = false; // His armour would raise him again.
    // Ends the fight without an enemy, which emptyStage() has just removed.
    Consts::hero->data.setCurrentHP(0);
    game.waitForWorld(ChangeWorld::LOSE_WORLD);
    tour.shot("defeat");
    game.press("复活");

    // Opens the way out directly, since the spawn points were removed and no fight will end the
    // level.
    EnterPointPanel::open();
    game.waitFor("enterpoint");
    tour.shot("exit");
    // Written just before leaving, so the level-complete screen has a combo and hits taken to
    // show.
    StageCounters::maxcombonum = 48;
    StageCounters::beattack = 61;
    game.press("enterpoint");
    game.waitFor("点击任意位置前往抽牌");
    tour.shot("complete");
    // Any place will do here, as the text waited for above says.
    game.tap({480, 600});
    game.waitFor("点击选取一张牌");
    tour.shot("complete-cards");
    game.press("pai1");
    game.step(70);
    tour.shot("complete-prize");
}

} // namespace

void tourRoad(Tour& tour) {
    visitVillage(tour);
    visitMap(tour);
    visitResults(tour);
}

} // namespace iron::drive
