/*
 * Builds the lobby screen and carries out what its buttons start. The constructor lays out the
 * fixed parts and opens the first tab through PutBtn, which swaps the tab's content and ends in
 * refresh; update calls refresh again so that the texts follow the hero's data. A challenge goes
 * through GoPK, which leaves the opponent in shared state before it takes the road to the stage. A
 * paid clear goes from ClearTime, by way of a question, to OktoClear, whose answer may outlive the
 * panel.
 */
#include "game/pk/pk_first_paneldo.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/hero/rank_record.h"
#include "game/pk/hero_ai.h"
#include "game/pk/lobby_tabs.h"
#include "game/pk/pk_consts.h"
#include "game/pk/world_pk_panel.h"
#include "game/stage/loading_road.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr double kCountY = 548;
constexpr double kTabsY = 604;

} // namespace

// `ladder` must not be empty, since its last row is read here. The initialisers also lean on the
// order of the fields: paiming_ reads heroArr_, and challenges_ reads hero_, so both sources must
// stay declared first.
PKFirstPaneldo::PKFirstPaneldo(PvpEntries ladder)
    : hero_(Consts::hero), heroArr_(std::move(ladder)), paiming_(heroArr_.back().Rank),
      challenges_(make<ChallengeCount>(hero_->data)) {
    x = (Consts::viewWidth() - Consts::GWidth) / 2;
    y = (Consts::viewHeight() - Consts::GHeight) / 2;
    addBackdrop();
    addHeader();
    addFooter();
    // Comes last, because it repaints the buttons and, through refresh, writes to the labels that
    // the header and footer have made.
    PutBtn(kChallenge);
}

void PKFirstPaneldo::addBackdrop() {
    // Children are placed relative to the centred panel, so {-x, -y} is the top left corner of the
    // view.
    ui::shade(*this, 0.45)->moveTo({-x, -y});
    const auto band = add<Quad>(Consts::viewWidth(), kLobbyBand.height, 0x2C1010);
    band->moveTo({-x, kLobbyBand.y});
    band->alpha = 0.72;
    for (const double edge : {kLobbyBand.y, kLobbyBand.bottom()})
        ui::picture(*this, {.texture = "xiantiao20000",
                            .at = {Consts::GWidth / 2, edge},
                            .size = {Consts::viewWidth(), 0},
                            .centred = true});
}

void PKFirstPaneldo::addHeader() {
    ui::plaque(*this, "竞技场", {Consts::GWidth / 2, 44});
    ui::closeButton(*this, {916, 44}, [this] { leave(road::kLevelMap); });

    constexpr Point kPortrait{86, 82};
    ui::inset(*this, {110, 92, 826, 50}, ui::Tone::Dark);
    ui::picture(*this, {.texture = "pktoukuang0000", .at = kPortrait, .centred = true, .name = "toukuang"});
    addPortrait(*this, hero_->role().index, kPortrait);
    heroinfotxt_ = ui::label(
        *this, {.at = {164, 99}, .box = {756, 36}, .color = ui::colour::kCream, .name = "heroinfotxt"});
}

void PKFirstPaneldo::addFooter() {
    constexpr std::array<std::pair<const char*, const char*>, kTabCount> kTabs{
        {{"挑战面板", "tz"}, {"战功兑换", "dh"}, {"PK排行", "ph"}}};
    // A tab's value is its index in both arrays and its position on screen: the buttons are
    // centred at x 260, 480 and 700.
    for (const Tab tab : {kChallenge, kExchange, kBoards})
        tabButtons_[tab] = ui::button(*this,
                                      {.label = kTabs[tab].first,
                                       .at = {260 + 220 * tab, kTabsY},
                                       .texture = "btnredwide0000",
                                       .centred = true,
                                       .name = kTabs[tab].second},
                                      [this, tab] { PutBtn(tab); });

    pknumtxt_ = ui::label(*this, {.at = {Consts::GWidth / 2, kCountY},
                                  .box = {600, 34},
                                  .color = ui::colour::kCream,
                                  .outline = 3,
                                  .centred = true,
                                  .name = "pknumtxt"});
    clearbtn_ = ui::button(
        *this, {.label = "清除", .at = {800, kCountY + 2}, .scale = 0.8, .centred = true, .name = "Clearbtn"},
        [this] { ClearTime(); });
}

// The open tab's own button is gold and disabled, so it cannot be pressed again while its content
// shows.
void PKFirstPaneldo::PutBtn(Tab tab) {
    curpanel_ = tab;
    for (const auto& button : tabButtons_) {
        button->enabled = button != tabButtons_[tab];
        button->setUpState(button->enabled ? "btnredwide0000" : "btngoldwide0000");
    }
    // Null only on the first call, which the constructor makes.
    if (tabContent_)
        tabContent_->removeFromParent(true);
    if (tab == kChallenge)
        tabContent_ = addChild(makeChallengeTab(heroArr_, [this](const PvpEntry& entry) { GoPK(entry); }));
    else
        tabContent_ = addChild(tab == kExchange ? makeExchangeTab() : makeRankTab(paiming_));
    refresh();
}

void PKFirstPaneldo::update() {
    if (!paying_)
        challenges_->update();
    refresh();
}

void PKFirstPaneldo::refresh() {
    const HeroData& data = hero_->data;
    heroinfotxt_->text =
        fmt::format("Lv:{}     当前排名:{}     战功值:{}     我的成绩:{}胜{}负", data.level(), paiming_,
                    data.pk1Vs1Score, data.pk1Vs1Win, data.pk1Vs1Lost);
    pknumtxt_->text = challenges_->text();
    pknumtxt_->visible = curpanel_ == kChallenge;
    clearbtn_->visible = curpanel_ == kChallenge && !challenges_->isFull();
}

// The checks come before spend, so a second tap during the exit, or a record without a role, costs
// no challenge.
void PKFirstPaneldo::GoPK(const PvpEntry& entry) {
    const RankRecord record = parseRankRecord(entry.Data);
    if (leaving_ || !record.role)
        return;
    if (!challenges_->spend()) {
        TipUtil::getTip1("Pk次数不足");
        return;
    }
    // What an earlier duel left is cleared before the new opponent is stored, not after.
    PkConsts::clear();
    PkConsts::pk1v1Hero = makeOpponent(record, entry.Id);
    WorldPKPanel::getInstance().topkuindex = entry.RecordIndex;
    Consts::level = "pk";
    leave(road::kStage);
}

// The price is read once and handed on, so the player is charged the sum named in the question
// even if the countdown has moved since.
void PKFirstPaneldo::ClearTime() {
    const int price = challenges_->price();
    TipUtil::getTip3("清除时间需要花:" + std::to_string(price) + "点券", true,
                     guard([this, price] { OktoClear(price); }));
}

// Nothing is bought when the count is already full, and one payment at a time is allowed.
void PKFirstPaneldo::OktoClear(int price) {
    // The countdown has gone on behind the question.
    if (challenges_->isFull() || paying_)
        return;
    GameSaveAndLoad& saves = GameSaveAndLoad::getInstance();
    if (saves.ticket() < price) {
        TipUtil::getTip1("点券不足");
        return;
    }
    // Set before the request, so that the answer, however soon it comes, is what clears it.
    paying_ = true;
    // What has been paid for is delivered even if the lobby has closed by then.
    saves.TicketsMinus(price, [hero = hero_, challenges = challenges_,
                               resume = guard([this] { paying_ = false; })](bool paid) mutable {
        // Runs first, so that the countdown goes on after a refused payment too. Only this step
        // touches the panel; the rest works on the captured hero and count. If another hero is in
        // play by now, nothing is restored or saved.
        resume();
        if (!paid || hero != Consts::hero)
            return;
        challenges->restoreOne();
        GameSaveAndLoad::getInstance().gameSave();
    });
}

void PKFirstPaneldo::leave(std::string_view roadKey) {
    // The first exit wins: closing the lobby and starting a duel cannot both take a road.
    if (!std::exchange(leaving_, true))
        takeLoadingRoad(roadKey);
}

} // namespace iron
