#include "drive/tour.h"

#include "game/account/game_save_and_load.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"

namespace iron::drive {

/// It never logs in, so that the legs after it find the title screen as a new player does.
void tourStart(Tour& tour) {
    Harness& game = tour.game;
    game.waitFor("startgame");
    tour.shot("start-title");
    game.press("zonebox");
    tour.shot("start-zones");
    game.press("zone0");
    game.press("startgame");
    game.type("玄德");
    game.press("loginpassword");
    game.type("桃园");
    game.press("登录");
    tour.shot("start-login");
    game.press("closebtn");

    // The slot screen reads no more of a record than its role and level.
    wire::Value& saveOb = GameSaveAndLoad::getInstance().saveOb;
    saveOb.set("save1", wire::Value::list({1, 36}));
    saveOb.set("save2", wire::Value::list({0, 8}));
    saveOb.set("save3", wire::Value::list({2, 21}));
    Consts::herochange = true;
    ChangeWorld::change(ChangeWorld::MUNE_WORLD);
    game.waitFor("continuegame");
    tour.shot("start-slots");
    game.press("3");
    tour.shot("start-new-hero");

    saveOb = {};
    ChangeWorld::change(ChangeWorld::MUNE_WORLD);
    game.waitFor("startgame");
}

} // namespace iron::drive
