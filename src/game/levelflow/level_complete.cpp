/*
 * Runs the screen after a cleared stage. begin() works out and records the score and builds the
 * statistics board beyond the left edge; after that update() does one frame of whatever phase_
 * asks for. The board slides in, the score counts up, and a tap on the shade swaps the board for a
 * row of cards, which enters from the right by the same slide(). From there the card row leads:
 * its chosen signal removes the hint, and its granted signal brings the buttons.
 */
#include "game/levelflow/level_complete.h"

#include "game/assets/framed_boxes.h"
#include "game/assets/kit.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/enemy/dungeon_rules.h"
#include "game/hero/base_hero_entity.h"
#include "game/levelflow/card_row.h"
#include "game/levelflow/lose_panel.h"
#include "game/levelflow/play_rules.h"
#include "game/levelflow/stage_counters.h"
#include "game/stage/loading_road.h"
#include "platform/random.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr int kFirstSlideSpeed = 5;
constexpr int kSlideAcceleration = 3;
constexpr int kBlinkFrames = 9;
constexpr Size kStatsSize{640, 400};
constexpr double kStatsTop = 140;
constexpr double kCardsTop = 175;
constexpr double kButtonSpread = 150;

double centreX() {
    return Consts::viewWidth() / 2;
}

void addFigure(Container& stats, int line, const std::string& label, const std::string& value) {
    const double top = 206 + 44 * line;
    ui::label(stats, {.text = label,
                      .at = {120, top},
                      .box = {230, 44},
                      .size = 35,
                      .color = ui::colour::kCream,
                      .align = HAlign::Left});
    ui::label(stats, {.text = value,
                      .at = {340, top},
                      .box = {180, 44},
                      .size = 35,
                      .color = ui::colour::kGold,
                      .align = HAlign::Right});
}

// Checks only the limit of nine; the tighter one for dungeons and the price in tokens are left to
// LosePanel::onRestart().
void Regame() {
    if (playsToday(Consts::hero->data, Consts::ENEMYXML) >= kLevelPlaysPerDay) {
        TipUtil::getTip1("今天挑战次数已经用完！");
    } else {
        LosePanel::onRestart();
    }
}

void BackTown() {
    takeLoadingRoad(road::kLevelMap);
}

} // namespace

void Worldlevelcompletedo::begin() {
    BaseWorld::begin();
    // Taken once and kept, because a poor run gets a random score: a second call could show
    // another number than the one recorded.
    totalscore_ = runScore();
    recordClear(
        Consts::hero->data,
        {Consts::ENEMYXML, ChangeWorld::currentWorld->levelIndex, Consts::selectDifficult, totalscore_},
        DeviceClock::now());

    slideSpeed_ = kFirstSlideSpeed;
    shade_ = ui::shade(*this, 0.5);
    const auto glory =
        ui::picture(*this, {.texture = "faguan0000", .at = {centreX(), 90}, .scale = 6, .centred = true});
    glory->alpha = 0.55;
    glory->touchable = false;
    ui::picture(*this, {.texture = "guoguan0000", .at = {centreX(), 72}, .centred = true})->touchable = false;
    tip_ = ui::label(*this, {.text = "点击任意位置前往抽牌",
                             .at = {centreX(), Consts::viewHeight() - 70},
                             .box = {500, 40},
                             .size = 30,
                             .color = ui::colour::kCream,
                             .outline = 3,
                             .centred = true});
    tip_->visible = false;
    buildStats();
}

void Worldlevelcompletedo::buildStats() {
    Container& stats = *(stats_ = addChild(GetTipKuang(kStatsSize.width, kStatsSize.height)));
    // The board lies over the shade, whose tap brings the cards, so it must not take that tap
    // itself.
    stats.touchable = false;
    stats.moveTo({-kStatsSize.width, kStatsTop});
    // There are always four places; with 2500 points starsFor() gives 3, and the fourth place gets
    // the other picture.
    for (int star = 0; star < 4; ++star) {
        ui::picture(stats, {.texture = star < starsFor(totalscore_) ? "star0000" : "star10000",
                            .at = {125 + 130 * star, 66},
                            .centred = true});
    }
    ui::picture(stats, {.texture = "zidipomo0000", .at = {92, 124}, .scale = 1.5})->color = 0x000000;
    ui::label(stats, {.text = "总评分",
                      .at = {120, 128},
                      .box = {160, 60},
                      .size = 40,
                      .color = ui::colour::kGold,
                      .align = HAlign::Left});
    score_ = ui::label(stats, {.text = "0",
                               .at = {280, 120},
                               .box = {240, 72},
                               .size = 70,
                               .align = HAlign::Right,
                               .font = "combofont",
                               .name = "score"});
    ui::divider(stats, {80, 194}, kStatsSize.width - 160, ui::Tone::Dark);
    addFigure(stats, 0, "最多连击数", std::to_string(StageCounters::maxcombonum));
    addFigure(stats, 1, "通关时间",
              fmt::format("{}分{}秒", StageCounters::comtime / 60, StageCounters::comtime % 60));
    addFigure(stats, 2, "受伤次数", std::to_string(StageCounters::beattack));
    addFigure(stats, 3, "死亡次数", std::to_string(StageCounters::diecon));
}

void Worldlevelcompletedo::update() {
    switch (phase_) {
    case Phase::Arriving:
        if (slide(*stats_, centreX() - kStatsSize.width / 2)) {
            phase_ = Phase::Counting;
        }
        return;
    case Phase::Counting:
        return Tongji();
    case Phase::WaitingForTouch:
        return blink();
    case Phase::Dealing:
        // The row is updated while it still slides, not just once it has arrived.
        Fanpai();
        [[fallthrough]];
    case Phase::Dealt:
        cards_->update();
    }
}

// The speed grows by 3 a frame: the first slide moves 5, 8, 11 and so on. A distance smaller than
// the current step is closed exactly, so the node never overshoots. Arrival sets the speed back,
// ready for the next slide, which starts at 8.
bool Worldlevelcompletedo::slide(Node& node, double targetX) {
    const bool arrives = std::abs(targetX - node.x) < slideSpeed_;
    node.x = arrives ? targetX : node.x + TB::sign(targetX - node.x) * slideSpeed_;
    slideSpeed_ = (arrives ? kFirstSlideSpeed : slideSpeed_) + kSlideAcceleration;
    return arrives;
}

void Worldlevelcompletedo::Tongji() {
    // Adds a hundredth of the total each frame and caps it: 3456 goes up by 34 and is reached in
    // frame 102. The division drops fractions, so a total under 100 would never move; runScore()
    // starts at 200.
    shownScore_ = std::min(shownScore_ + totalscore_ / 100, totalscore_);
    score_->text = std::to_string(shownScore_);
    if (shownScore_ == totalscore_) {
        phase_ = Phase::WaitingForTouch;
        tip_->visible = true;
        shade_->tapped.connect(*this, [this] { initfanpai(); });
    }
}

void Worldlevelcompletedo::blink() {
    // Shown for frames 1 to 8, hidden for 9 to 17, shown again from 18.
    tip_->alpha = ++blinkFrames_ / kBlinkFrames % 2 == 0 ? 1 : 0;
}

void Worldlevelcompletedo::initfanpai() {
    phase_ = Phase::Dealing;
    // A second tap would deal a second row.
    shade_->tapped.clear();
    // The blinking may have stopped on a hidden frame, and Fanpai() shows this same label again
    // with a new text.
    tip_->alpha = 1;
    tip_->visible = false;
    stats_->removeFromParent(true);

    cards_ = addChild(make<CardRow>(Getfivegoods(Random::below)));
    cards_->moveTo({Consts::viewWidth(), kCardsTop});
    // Measured once, so that each frame of the slide aims at the same place.
    rowWidth_ = cards_->width();
    cards_->chosen.connect(*this, [this] { tip_->removeFromParent(); });
    cards_->granted.connect(*this, [this] { showButtons(); });
}

void Worldlevelcompletedo::Fanpai() {
    if (slide(*cards_, centreX() - rowWidth_ / 2)) {
        phase_ = Phase::Dealt;
        tip_->text = "点击选取一张牌";
        tip_->y = Consts::viewHeight() - 180;
        tip_->visible = true;
    }
}

void Worldlevelcompletedo::showButtons() {
    const auto addButton = [this](const std::string& label, double offset, std::function<void()> onPress) {
        ui::button(*this,
                   {.label = label,
                    .at = {centreX() + offset, Consts::viewHeight() - 105},
                    .size = 20,
                    .scale = 1.4,
                    .centred = true},
                   std::move(onPress));
    };
    // The second to fourth dungeons offer no replay here, and the way back to the map then stands
    // alone in the middle.
    const bool replayable =
        Consts::ENEMYXML < stage_number::kSecondDungeon || Consts::ENEMYXML > stage_number::kFourthDungeon;
    if (replayable) {
        addButton("重新挑战", -kButtonSpread, Regame);
    }
    addButton("关卡选择", replayable ? kButtonSpread : 0, BackTown);
}

void Worldlevelcompletedo::end() {
    BaseWorld::end();
    removeChildren(true);
}

} // namespace iron
