/*
 * Photographs the shop, the daily sign-in, the lottery and the rank list, one after another. The
 * shop is entered by a direct change of world and the rest by village buttons, so each screen must
 * be closed before the next press.
 */
#include "drive/tour.h"

#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"

namespace iron::drive {
void tourServices(Tour& tour) {
    Harness& game = tour.game;
    HeroData& profile = Consts::hero->data;

    ChangeWorld::change(ChangeWorld::SHOP_WORLD);
    game.waitFor("viplb");
    tour.shot("shop-vip");
    game.press("clcs");
    tour.shot("shop-items");
    game.press("jrtj");
    tour.shot("shop-specials");
    game.press("closebtn");

    profile.signNum = 6;
    profile.signlinqu[0] = true;
    game.press("btn_sign");
    game.waitFor("closebtn");
    tour.shot("sign-in");
    game.press("closebtn");

    // Added before the lottery opens, so that it shows a hero who has something to spend.
    profile.prestige += 100;
    profile.setMoney(profile.money() + 1000);
    game.press("btnlottery");
    game.waitFor("closebtn");
    tour.shot("lottery");
    game.press("closebtn");

    game.press("btntop");
    game.waitFor("closebtn");
    tour.shot("rank-list");
    game.press("row0");
    tour.shot("rank-list-player");
    game.tap(Point{5, 5});
    game.press("closebtn");
}

} // namespace iron::drive
