#include "drive/tour.h"

#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "game/village/lottery.h"
#include "game/village/rank_list.h"
#include "game/village/sign_in.h"

namespace iron::drive {
namespace {

template <class World>
void open(Harness& game) {
    ChangeWorld::cover(make<World>());
    game.step(4);
}

} // namespace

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
    open<WorldSign>(game);
    tour.shot("sign-in");
    game.press("closebtn");

    profile.prestige += 100;
    profile.setMoney(profile.money() + 1000);
    open<WorldLottery>(game);
    tour.shot("lottery");
    game.press("closebtn");

    open<WorldRankList>(game);
    tour.shot("rank-list");
    game.press("row0");
    tour.shot("rank-list-player");
    game.tap(Point{5, 5});
    game.press("closebtn");
}

} // namespace iron::drive
