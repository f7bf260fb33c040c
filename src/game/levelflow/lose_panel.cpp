/*
 * Shows the panel for a fallen hero and carries out its three choices: revive on the spot, restart
 * the stage, or return to the map. added() only lays out the pictures, counts and buttons; the
 * handlers work on the shared hero, stage counters and current world. onRestart() therefore needs
 * no panel, and the screen after a cleared stage calls it too.
 */
#include "game/levelflow/lose_panel.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "game/levelflow/play_rules.h"
#include "game/levelflow/stage_counters.h"
#include "game/stage/loading_road.h"

namespace iron {
namespace {

constexpr Color kOrange = 0xFFA530;
constexpr double kButtonStep = 250;

void Fuhuo() {
    HeroData& profile = Consts::hero->data;
    // A reference, so the decrement below reaches the counter chosen here. Free revives go first:
    // with 0 free and 2 coins, a coin is spent and 1 is left.
    int& revives = profile.freeReviveNum >= 1 ? profile.freeReviveNum : profile.reviveGold;
    if (revives < 1) {
        TipUtil::getTip1("没有复活币");
        return;
    }
    --revives;
    HeadBase::getInstance().updateFuhuotxt();
    Consts::hero->reLive();
    // Each revival takes 100 points off runScore().
    ++StageCounters::diecon;
    // Saved after the count has gone down, so that the save holds the spent revive.
    GameSaveAndLoad::getInstance().gameSave(Consts::saveIndex);
    ChangeWorld::resume();
}

void onBack() {
    ChangeWorld::currentWorld->end();
    takeLoadingRoad(road::kLevelMap);
}

} // namespace

LosePanel::LosePanel() {
    type = name = "losepanel";
}

void LosePanel::onRestart() {
    HeroData& profile = Consts::hero->data;
    const int stage = Consts::ENEMYXML;
    // Ordinary levels pass this test whatever their count.
    if (stage > kLastLevel && playsToday(profile, stage) >= kDungeonPlaysPerDay) {
        TipUtil::getTip1("今天已经通关3次，请明天在来挑战！");
        return;
    }
    if (!hasTokensFor(profile, stage)) {
        TipUtil::getTip1("白马令不够！");
        return;
    }
    // Nothing is paid or torn down until both checks have passed, and the save below comes after
    // the payment.
    payTokensFor(profile, stage);
    ChangeWorld::currentWorld->end();
    ChangeWorld::resume();
    GameSaveAndLoad::getInstance().gameSave(Consts::saveIndex);
    StageCounters::reset();
}

void LosePanel::added() {
    const double centre = Consts::viewWidth() / 2;
    ui::shade(*this, 0.6);
    const auto caption = ui::picture(*this, {.texture = "shibaizi0000"});
    // The left edge of a centred caption. The caption itself moves 190 to the right of it, and the
    // portrait is placed from the same edge.
    const double left = centre - caption->width() / 2;
    caption->moveTo({left + 190, 100});

    constexpr std::array kPortraits{"liu0000", "guan0000", "zhang0000"};
    // Added before the portrait so that it lies behind, but placed afterwards, since its position
    // hangs on the portrait's bounds.
    const auto cloud = ui::picture(*this, {.texture = "guanyun0000"});
    const Rect portrait = ui::picture(*this, {.texture = kPortraits.at(Consts::role),
                                              .at = {left - (Consts::role == 0 ? 200 : 100), 30}})
                              ->bounds();
    cloud->moveTo({portrait.centre().x - cloud->width() / 2, portrait.bottom() - 65});

    const HeroData& profile = Consts::hero->data;
    addCount("今天VIP复活次数：", profile.freeReviveNum, {cloud->bounds().right(), 320});
    addCount("复活币：", profile.reviveGold, {cloud->bounds().right(), 380});

    const double row = portrait.bottom() + 135;
    addButton("重新挑战", {centre - kButtonStep, row}, onRestart);
    addButton("复活", {centre, row}, Fuhuo);
    addButton("关卡选择", {centre + kButtonStep, row}, onBack);
}

// The label is aligned right and the number left in the box beside it, so the two meet at the same
// x whatever their lengths.
void LosePanel::addCount(const std::string& label, int count, Point at) {
    constexpr Size kLabel{270, 40};
    ui::label(*this, {.text = label,
                      .at = at,
                      .box = kLabel,
                      .size = 30,
                      .color = kOrange,
                      .align = HAlign::Right,
                      .outline = 2});
    ui::label(*this, {.text = std::to_string(count),
                      .at = at + Point{kLabel.width, 0},
                      .box = {100, 40},
                      .size = 30,
                      .color = kOrange,
                      .align = HAlign::Left,
                      .outline = 2});
}

void LosePanel::addButton(const std::string& label, Point centre, std::function<void()> onPress) {
    ui::button(*this, {.label = label, .at = centre, .size = 20, .scale = 1.4, .centred = true},
               std::move(onPress));
}

} // namespace iron
