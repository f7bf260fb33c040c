/*
 * Shows a wheel of prizes with the costs of a draw, and carries a draw from the button press to
 * the saved prize. Zhuandong() settles the winner and takes the costs at once; update() then moves
 * the highlight until the spin rests, and endSpin() hands over the prize and saves. After a pause
 * the prize list is emptied and Goodsdisplay() fills it again and decides whether the button is
 * enabled. The list lies in Consts::goodsarr, outside the panel, while spin_, prize_ and
 * prizeOwed_ hold the draw in progress.
 */
#include "game/village/lottery.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/framed_boxes.h"
#include "game/assets/kit.h"
#include "game/core/change_world.h"
#include "game/core/shell.h"
#include "game/core/tip_util.h"
#include "game/goods/cacher_goods.h"
#include "game/goods/getspecial.h"
#include "game/goods/meteria.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "platform/random.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr Size kWindow{800, 560};
constexpr Rect kWheel{40, 80, 720, 416};
constexpr int kLightsAcross = 24;
constexpr int kLightsDown = 13;
constexpr int kPauseFrames = 61;

/// Column and row of each slot, clockwise from the top left.
constexpr std::array<Point, kWheelSlots> kRing{
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}};

// Relative to the wheel, not the window. 1.5 and 1 are the middle of four columns and three rows,
// so slot 0 lies at x 360 - 246 = 114 and y 208 - 117 = 91.
Point slotCentre(int slot) {
    return {kWheel.width / 2 + (kRing[slot].x - 1.5) * 164, kWheel.height / 2 + (kRing[slot].y - 1) * 117};
}

HeroData& profile() {
    return Consts::hero->data;
}

// Follows the count of draws, so the result can change as soon as todaylotterynum does.
int goldCost() {
    return getneedgold(profile().todaylotterynum);
}

int prestigeCost() {
    return getneedprestige(profile().level());
}

Ptr<BaseGoods> prizeIn(int slot) {
    return Getspecial::Getgoods(Consts::goodsarr[slot].id, Consts::goodsarr[slot].count);
}

std::string caption(const BaseGoods& goods) {
    // A Hunshibox also shows its level: level 3 and number 2 read "Lv3x2", where other goods show
    // the number alone.
    const auto* box = dynamic_cast<const Hunshibox*>(&goods);
    return box ? fmt::format("Lv{}x{}", box->level, box->number) : std::to_string(goods.number);
}

} // namespace

Lotterypaneldo::Lotterypaneldo() {
    const auto window = ui::window(*this, {.title = "抽奖", .size = kWindow}, [this] {
        if (!spin_) {
            ChangeWorld::resume();
        }
    });
    addBalances(*window);
    addWheel(*window);

    const auto bar = window->addChild(GetdiziKuang(460));
    ui::centreAt(*bar, {kWindow.width / 2, 520});
    ui::label(*window, {.text = "本次抽奖花费：",
                        .at = {190, 504},
                        .box = {180, 32},
                        .size = 22,
                        .color = ui::colour::kCream,
                        .align = HAlign::Right});
    needtxt_ = ui::label(*window, {.at = {370, 504},
                                   .box = {240, 32},
                                   .size = 22,
                                   .color = ui::colour::kGold,
                                   .align = HAlign::Left,
                                   .name = "needtxt"});

    // Both calls write to labels, prizes_ and cjbtn_, so they must come after the widgets are
    // made.
    updategoldtxt();
    Goodsdisplay();
    // The costs are taken at the press. Quitting or leaving the game mid-spin must not save them alone.
    ironOathForMobile::leaving.connect(*this, [this] { grantPrize(); });
}

void Lotterypaneldo::addBalances(Container& window) {
    constexpr double kY = 40;
    prestigetxt_ = ui::currency(window, CacherGoods::get("声望"), {110, kY});
    prestigetxt_->name = "prestigetxt";
    goldtxt_ = ui::currency(window, ui::Currency::Gold, {315, kY});
    goldtxt_->name = "goldtxt";
    tickettxt_ = ui::currency(window, ui::Currency::Tickets, {520, kY});
    tickettxt_->name = "tickettxt";
}

void Lotterypaneldo::addWheel(Container& window) {
    const auto wheel = window.add<Container>();
    wheel->moveTo({kWheel.x, kWheel.y});
    wheel->add<Image>("lotterywheel0000");
    addLights(*wheel);
    for (int slot = 0; slot < kWheelSlots; ++slot) {
        frames_[slot] = ui::picture(*wheel, {.texture = "lotterykuang0000",
                                             .at = slotCentre(slot),
                                             .scale = 1.17,
                                             .centred = true,
                                             .name = fmt::format("kuang{}", slot)});
    }
    // highlight() uses frames_, which the loop above must have filled first.
    highlight(0);
    // A container of its own lets Goodsdisplay() clear the icons and captions without touching the
    // frames or the button.
    prizes_ = wheel->add<Container>();
    const Point middle{kWheel.width / 2, kWheel.height / 2};
    ui::picture(*wheel, {.texture = "lotterybtndi0000", .at = middle, .centred = true});
    cjbtn_ =
        ui::button(*wheel, {.label = "抽奖", .at = middle, .scale = 1.3, .centred = true, .name = "cjbtn"},
                   [this] { Zhuandong(); });
}

/// Clockwise, so that neighbours are always next in the list.
void Lotterypaneldo::addLights(Container& wheel) {
    constexpr double kInset = 15;
    const Textures frames = assets().textures("lotterypoint");
    // Each side leaves its last corner to the next one, which gives 23 + 14 + 23 + 14 = 74 lights,
    // 690 / 23 = 30 apart across. The even total keeps neighbours on different frames where the
    // ring closes too.
    const double across = (kWheel.width - 2 * kInset) / (kLightsAcross - 1);
    const double down = (kWheel.height - 2 * kInset) / (kLightsDown + 1);
    Point at{kInset, kInset};
    for (const auto& [count, step] : {std::pair{kLightsAcross - 1, Point{across, 0}},
                                      {kLightsDown + 1, Point{0, down}},
                                      {kLightsAcross - 1, Point{-across, 0}},
                                      {kLightsDown + 1, Point{0, -down}}}) {
        for (int i = 0; i < count; ++i, at = at + step) {
            const auto light = wheel.add<Clip>(frames, 12);
            light->setCurrentFrame(static_cast<int>(lights_.size() % 2));
            ui::centreAt(*light, at);
            lights_.push_back(light);
        }
    }
}

void Lotterypaneldo::Goodsdisplay() {
    // A full list is kept, so a reopened panel shows the same prizes instead of a new set.
    if (Consts::goodsarr.size() < kWheelSlots) {
        Consts::goodsarr = Gettengoods(Random::next);
    }
    prizes_->removeChildren(true);
    for (int slot = 0; slot < kWheelSlots; ++slot) {
        const auto goods = prizeIn(slot);
        const auto icon = prizes_->addChild(goods->makeIcon());
        icon->name = fmt::format("goods{}", slot);
        icon->setScale(icon->scaleX * 1.15);
        ui::centreAt(*icon, slotCentre(slot) + Point{0, -9});
        ui::label(*prizes_, {.text = caption(*goods),
                             .at = slotCentre(slot) + Point{0, 32},
                             .box = {92, 26},
                             .size = 20,
                             .outline = 2.5,
                             .centred = true,
                             .name = fmt::format("kuangtxt{}", slot)});
    }
    // Both balances must cover their cost. Zhuandong() does not test them again and relies on this
    // state of the button.
    ui::setEnabled(*cjbtn_, profile().money() >= goldCost() && profile().prestige >= prestigeCost());
}

void Lotterypaneldo::updategoldtxt() {
    prestigetxt_->text = std::to_string(profile().prestige);
    goldtxt_->text = std::to_string(profile().money());
    tickettxt_->text = std::to_string(GameSaveAndLoad::getInstance().ticket());
    needtxt_->text = fmt::format("{}声望、{}元宝", prestigeCost(), goldCost());
}

void Lotterypaneldo::highlight(int slot) {
    // The old slot is unlit before the new one is lit, so a call with the slot already shown
    // leaves it lit.
    frames_[remnum_]->setTexture("lotterykuang0000");
    remnum_ = slot;
    frames_[remnum_]->setTexture("lotterykuang0001");
}

void Lotterypaneldo::Zhuandong() {
    const int winner = winningSlot(Consts::goodsarr, Random::next());
    // The winner is known before the wheel moves; the spin only leads the highlight there from the
    // slot lit now.
    spin_.emplace(remnum_, winner);
    prize_ = prizeIn(winner);
    prizeOwed_ = true;
    for (const auto& light : lights_) {
        AnimationClock::add(*light);
    }
    // The gold must be taken before the count goes up, because goldCost() reads todaylotterynum
    // and would otherwise work from the next draw's count. updategoldtxt() runs after both and so
    // shows the cost of the next draw.
    profile().setMoney(profile().money() - goldCost());
    profile().prestige -= prestigeCost();
    profile().todaylotterynum = addCounts(profile().todaylotterynum, 1);
    updategoldtxt();
    ui::setEnabled(*cjbtn_, false);
}

void Lotterypaneldo::update() {
    // endSpin() sets 61, so this reaches 0 on the 61st update after it. Until then the old prizes
    // stay in view and the button stays disabled.
    if (pauseFramesLeft_ > 0 && --pauseFramesLeft_ == 0) {
        Consts::goodsarr.clear();
        Goodsdisplay();
    }
    if (!spin_) {
        return;
    }
    const bool atRest = spin_->advance();
    // Comes before endSpin(), which resets spin_, so that the slot of the last step is lit as
    // well.
    highlight(spin_->highlight());
    if (atRest) {
        endSpin();
    }
}

void Lotterypaneldo::endSpin() {
    spin_.reset();
    pauseFramesLeft_ = kPauseFrames;
    for (int i = 0; const auto& light : lights_) {
        AnimationClock::remove(*light);
        // The clips stop on whatever frame they had reached; this restores the alternating pattern
        // of addLights().
        light->setCurrentFrame(i++ % 2);
    }
    // Must precede gameSave(), so that the save holds the prize along with the costs.
    grantPrize();
    GameSaveAndLoad::getInstance().gameSave();
    TipUtil::getTip1(fmt::format("获得{}: {}", prize_->displayName(), prize_->number));
    updategoldtxt();
}

void Lotterypaneldo::grantPrize() {
    // endSpin(), removed() and the leaving signal all end up here. Clearing the flag as it is read
    // makes one draw pay out once, whichever comes first.
    if (std::exchange(prizeOwed_, false)) {
        Getspecial::Savegoods(prize_, false);
    }
}

void Lotterypaneldo::removed() {
    // A draw and the close button pressed in one frame.
    grantPrize();
    if (HeadBase* hud = HeadBase::existing()) {
        hud->updateMoneytxt();
    }
}

} // namespace iron
