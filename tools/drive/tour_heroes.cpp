/*
 * Photographs the skill screens, the big skill of each role and the arena with a won and a lost
 * duel. tourSkills() starts a fresh hero and stage for every role, while tourArena() stays with
 * one hero and goes from the lobby into two duels. showResult() settles a duel by taking the
 * loser's health, so the side passed in decides whether the picture shows a win or a loss.
 */
#include "drive/arena_shortcut.h"
#include "drive/fight.h"
#include "drive/hero_shortcut.h"
#include "drive/staging.h"
#include "drive/tour.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "game/pk/pk_consts.h"
#include "game/pk/pk_end_entitydo.h"

namespace iron::drive {
namespace {

void showResult(Tour& tour, BaseHeroEntity& loser, const std::string& name) {
    tour.game.stepUntil([&loser] { return !loser.isCasting(); }, "the end of a cast");
    // With a revival left he could rise again, and the duel would not be decided.
    loser.data.addRevival = false;
    loser.data.setCurrentHP(0);
    tour.game.stepUntil(PKEndEntitydo::isDecided, "the result");
    tour.shot(name);
    // Goes on until this node appears, so the caller can press the next button.
    tour.game.waitFor("heroinfotxt");
}

} // namespace

void tourSkills(Tour& tour) {
    Harness& game = tour.game;
    game.press("addbtn");
    game.step(5);
    tour.shot("hud-drawer");
    game.press("btnskill");
    tour.shot("skills-active");
    game.press("bd");
    game.press("yuan4");
    tour.shot("skills-passive");
    game.press("buypointbtn");
    tour.shot("skills-buy");
    game.press("确定");

    for (int role = 0; role < kRoleCount; ++role) {
        arriveAs(game, role, 30);
        // Roles count from 0 and levels from 1, so role 0 is shown in level1 and role 2 in level3.
        enterStage(game, "level" + std::to_string(role + 1));
        game.step(150);
        Consts::hero->iAmSuperMan = true; // No blow may keep him from casting.
        game.stepUntil([] { return Consts::hero->isFree() && Consts::hero->isOnGround(); }, "a free moment");
        // Filled only once he is free and on the ground, right before the button that needs it.
        Consts::hero->data.setCurrentAP(HeroData::kMaxAP);
        game.press("skillBigbtn");
        game.step(52);
        tour.shot("anger-" + std::string(heroRole(role).word));
    }
}

void tourArena(Tour& tour) {
    Harness& game = tour.game;
    // Set before the lobby opens, so its screens can show the score.
    Consts::hero->data.pk1Vs1Score = 800;
    enterLobby(game);
    tour.shot("pk-challenges");
    game.press("dh");
    tour.shot("pk-exchange");
    game.press("ph");
    tour.shot("pk-ladder");
    game.press("zlph");
    tour.shot("pk-merit-board");

    game.press("tz");
    game.press("renkuang0");
    game.waitForWorld(Consts::PK_WORLD);
    game.step(30);
    tour.shot("pk-intro");
    game.step(70);
    standHeroAt(900);
    game.step(40);
    tour.shot("pk-duel");
    // The rival is the loser here, which makes it a win. The second duel passes the player's own
    // hero.
    showResult(tour, *PkConsts::pk1v1Hero, "pk-win");
    game.press("Clearbtn");
    tour.shot("pk-wait");
    game.press("取消");

    game.press("renkuang1");
    game.waitForWorld(Consts::PK_WORLD);
    game.step(120);
    showResult(tour, *Consts::hero, "pk-loss");
}

} // namespace iron::drive
