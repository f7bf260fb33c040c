/*
 * Signs the player in before the lobby panel may appear. begin submits the merit score, then
 * either looks the player up on the ladder or adds him; both answers lead through
 * readClockAndOpen, which waits for the server's time, to open, which builds the panel. The
 * callbacks of these requests are tied to visit_, so that end can cancel those still awaited.
 */
#include "game/pk/world_pk_panel.h"

#include "game/account/game_save_and_load.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/hero/base_hero_entity.h"
#include "game/net/rank_list_ane_proxy.h"
#include "game/net/server_timer_util.h"
#include "game/net/user_data_service.h"
#include "game/pk/pk_consts.h"
#include "game/pk/pk_first_paneldo.h"
#include "game/stage/loading_road.h"

namespace iron {
namespace {

constexpr int kLadderBoard = 205;
constexpr int kMeritBoard = 206;

void restartSpinner() {
    TipUtil::HideWaitTip();
    TipUtil::getWaitTip();
}

} // namespace

// A request that fails leaves the spinner running; its time-out leads back to the level map.

void WorldPKPanel::begin() {
    BaseWorld::begin();
    // Both ids are set before the first request, and the lobby's rank tab uses them later too.
    PkConsts::pkId1v1 = zoneBoardId(kLadderBoard);
    PkConsts::pkIdAll = zoneBoardId(kMeritBoard);
    restartSpinner();

    const HeroData& player = Consts::hero->data;
    // Sent without a callback: the sign-in does not wait for it.
    RankListAneProxy::getInstance().submitScoreToRankLists(
        player.saveid,
        {{.rId = PkConsts::pkIdAll, .score = player.pkAllTotalScore(), .extra = player.rankOb()}});
    // isCommit says that this character has been signed in before, so a lookup should be enough.
    if (player.isCommit)
        queryLadder();
    else
        addToLadder();
}

void WorldPKPanel::addToLadder() {
    const HeroData& player = Consts::hero->data;
    UserDataService::ToAddPVPInfo(PkConsts::pkId1v1, Consts::uid, Consts::uname, player.rankOb(),
                                  player.saveid,
                                  visit_.guard([this](const std::optional<PvpEntries>& ladder) {
                                      // An empty answer is treated like a failed one. The panel
                                      // reads the ladder's last row as the player's own, so an
                                      // empty ladder must not get through.
                                      if (ladder && !ladder->empty())
                                          readClockAndOpen(*ladder);
                                  }));
}

void WorldPKPanel::queryLadder() {
    UserDataService::ToQueryPVPInfo(PkConsts::pkId1v1, Consts::uid, Consts::hero->data.saveid,
                                    visit_.guard([this](const std::optional<PvpEntries>& ladder) {
                                        // No answer and an empty answer differ: the first is a
                                        // failed request and stops here, while the second means
                                        // that the player is not on the ladder and is added again.
                                        if (!ladder)
                                            return;
                                        if (!ladder->empty()) {
                                            readClockAndOpen(*ladder);
                                            return;
                                        }
                                        // A second request follows, so the spinner begins anew for
                                        // it.
                                        restartSpinner();
                                        addToLadder();
                                    }));
}

void WorldPKPanel::readClockAndOpen(const PvpEntries& ladder) {
    // Connected before the time is asked for, so that a quick answer is not missed. The ladder is
    // captured by value because the reference ends with the callback that brought it.
    Consts::sertimer().COMPLETE.connect(visit_, [this, ladder] { open(ladder); });
    Consts::sertimer().gettime();
}

void WorldPKPanel::open(const PvpEntries& ladder) {
    Consts::sertimer().COMPLETE.disconnect(visit_);
    // Saved only when the flag changes; from then on begin looks the player up instead of adding
    // him.
    if (!std::exchange(Consts::hero->data.isCommit, true))
        GameSaveAndLoad::getInstance().gameSave();
    add(make<PKFirstPaneldo>(ladder));
    TipUtil::HideWaitTip();
}

void WorldPKPanel::update() {
    BaseWorld::update();
    if (TipUtil::isnonet)
        takeLoadingRoad(road::kLevelMap);
}

void WorldPKPanel::end() {
    // Comes first, so that a late answer cannot open a panel in a lobby that is being taken down.
    visit_.cancelCallbacks();
    BaseWorld::end();
    updateLists();
    removeAll(true);
}

} // namespace iron
