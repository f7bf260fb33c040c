/*
 * Brings the game to the arena's lobby or into a duel: global state is set first, then a loading
 * road is taken, and the harness steps until the world and what is needed in it are there.
 */
#include "drive/arena_shortcut.h"

#include "game/core/consts.h"
#include "game/hero/rank_record.h"
#include "game/pk/hero_ai.h"
#include "game/pk/pk_consts.h"
#include "game/stage/loading_road.h"

namespace iron::drive {

void takeArenaRoad() {
    constexpr int kArenaStageNumber = 17;
    Consts::ENEMYXML = kArenaStageNumber;
    Consts::selectDifficult = 2;
    takeLoadingRoad(road::kArenaLobby);
}

void enterLobby(Harness& game) {
    takeArenaRoad();
    game.waitForWorld(Consts::LOADING_WORLD);
    game.waitFor("heroinfotxt");
}

void startDuel(Harness& game, std::string_view rankRecord) {
    // A record that yields no opponent throws below, before any road is taken.
    PkConsts::pk1v1Hero = makeOpponent(parseRankRecord(rankRecord), "陪练");
    if (!PkConsts::pk1v1Hero)
        throw std::invalid_argument("the record names no hero");
    Consts::level = "pk";
    takeLoadingRoad(road::kStage);
    game.waitForWorld(Consts::PK_WORLD);
    game.stepUntil([] { return PkConsts::pk1v1Hero->isOnGround(); }, "the opponent's landing");
}

} // namespace iron::drive
