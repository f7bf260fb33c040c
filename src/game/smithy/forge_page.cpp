/*
 * Draws the worn weapon with its forging gauge and three ways to raise it, and carries out the
 * chosen one. A press goes from `addOption` to `OktoDuanzao`, which draws the gain and takes the
 * payment, and then to `finishForging`, which applies and saves it. The last two are static and
 * reach the page only through the `forged_` signal, so the answer to a ticket payment does not
 * depend on the page that asked for it.
 */
#include "game/smithy/forge_page.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/bag/item_cell.h"
#include "game/bag/popup_parts.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/goods/equipment.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"
#include "platform/random.h"

#include <fmt/format.h>

namespace iron {

namespace {

using namespace ui::colour;

constexpr Point kWeapon{222, 150};

struct OptionTexts {
    const char* name;
    const char* label;
    const char* price;
    const char* hint;
};

/// In the order of `ForgeOption`.
constexpr std::array kOptionTexts{
    OptionTexts{"ybbtn", "元宝锻造", "消耗1K元宝", "锻造值有几率\n增加1~5点"},
    OptionTexts{"ptdjbtn", "普通锻造", "消耗2点券", "锻造值较大几率\n增加1~5点"},
    OptionTexts{"djdjbtn", "顶级锻造", "消耗20点券", "锻造值每次\n增加5点"},
};

void addGauge(Container& content, const Equipment* weapon) {
    const int forging = weapon ? weapon->forging : 0;
    // Without a weapon the gauge reads 0 of `kMaxForging`, which also keeps the division below
    // away from zero.
    const int cap = weapon ? forgeCap(*weapon) : kMaxForging;
    const double centreX = SmithyPage::kTerms.centre().x;
    ui::picture(content,
                {.texture = "duihuakuang0000", .at = {SmithyPage::kTerms.x - 24, SmithyPage::kTerms.y}});
    ui::label(content, {.text = "锻造值", .at = {centreX, 46}, .size = 28, .color = kGold, .centred = true});

    const Point bar{centreX, 96};
    ui::picture(content, {.texture = "xuetiaokuang0000", .at = bar, .centred = true, .name = "ditiao"});
    // The factor 1.0 prevents integer division: forging 15 under a cap of 30 gives a scale of 0.5,
    // not 0.
    ui::picture(content, {.texture = "huangsetiao0000", .at = bar, .centred = true, .name = "tiao"})->scaleX =
        1.0 * forging / cap;
    ui::label(content, {.text = fmt::format("{}/{}", forging, cap),
                        .at = bar,
                        .size = 21,
                        .outline = 2,
                        .centred = true,
                        .name = "dzbltxt"});

    const auto attack = ui::label(
        content,
        {.text = weapon ? fmt::format("攻击力:+{}%", forging) : "攻击力:", .color = kCream, .name = "dztxt"});
    const auto value = ui::label(content, {.text = weapon ? fmt::format("(+{})", weapon->forgingPart()) : "",
                                           .color = kGreen,
                                           .name = "dztxtvalue"});
    // Centres the two labels as one group: half their joint width, with the gap of 8, lies on each
    // side of `centreX`.
    ui::row({attack, value}, {centreX - (attack->width() + value->width() + 8) / 2, 148}, 8);
}

} // namespace

ForgePage::ForgePage(Container& screen) : SmithyPage(screen) {
    forged_.connect(*this, [this](int gain) {
        refresh();
        // The effects are started after `refresh`, and only for a real gain; the second clip
        // follows when the sparks have ended.
        if (gain > 0) {
            playSparks(kWeapon, [this] { playEffect("xiaoguo2", 30, kWeapon); });
        }
    });
}

void ForgePage::build(Container& content) {
    const auto weapon = profile().bagsData->usedArray[kSlotSword];
    if (weapon) {
        // This changes the weapon itself, not just the display. Without it a forging of 45 under a
        // cap of 40 would stretch the bar to 1.125 of its frame.
        weapon->forging = std::min(weapon->forging, forgeCap(*weapon));
    }
    addFrame(
        content,
        {.name = "dzkuang", .centre = kWeapon, .size = 132, .texture = "kuang10000", .item = weapon.get()},
        [this, weapon] { showPopup(weapon); });
    addGauge(content, weapon.get());
    for (const ForgeOption option : {ForgeOption::Gold, ForgeOption::Ordinary, ForgeOption::Top}) {
        addOption(content, option, weapon);
    }
}

void ForgePage::addOption(Container& content, ForgeOption option, const Ptr<Equipment>& weapon) {
    const int place = static_cast<int>(option);
    const OptionTexts& texts = kOptionTexts.at(place);
    // The middle option sits on the centre line and the others 129 to either side, as `place` - 1
    // is -1, 0 or 1.
    const double centreX = kTerms.centre().x + (place - 1) * 129;
    const int funds =
        option == ForgeOption::Gold ? profile().money() : GameSaveAndLoad::getInstance().ticket();
    const bool possible = weapon && funds >= forgePrice(option);
    ui::label(content,
              {.text = texts.price, .at = {centreX, 224}, .size = 20, .color = kDarkRed, .centred = true});
    actionButton(content,
                 {.label = texts.label,
                  .at = {centreX, 268},
                  .size = 24,
                  .scale = 0.96,
                  .centred = true,
                  .name = texts.name},
                 possible ? [option, weapon] { OktoDuanzao(option, weapon); } : std::function<void()>());
    ui::label(content,
              {.text = texts.hint, .at = {centreX, 324}, .size = 17, .color = kInk, .centred = true});
}

// Expects a weapon and enough funds, both of which `addOption` checks before it gives the button
// an action. The cap is tested here, ahead of any payment, so a weapon that is fully forged costs
// nothing.
void ForgePage::OktoDuanzao(ForgeOption option, const Ptr<Equipment>& weapon) {
    if (weapon->forging >= forgeCap(*weapon)) {
        TipUtil::getTip2("此阶级的武器锻造已达上限、请进阶到下级武器后再来");
        return;
    }
    const int gain = getduanzaovalue(weapon->forging, option, Random::next());
    if (option == ForgeOption::Gold) {
        profile().setMoney(profile().money() - forgePrice(option));
        finishForging(*weapon, gain);
        return;
    }
    // The callback holds the weapon and the gain already drawn, but no page; an unpaid request
    // changes nothing.
    GameSaveAndLoad::getInstance().TicketsMinus(forgePrice(option), [weapon, gain](bool paid) {
        if (paid) {
            finishForging(*weapon, gain);
        }
    });
}

void ForgePage::finishForging(Equipment& weapon, int gain) {
    // The hero is tested first because `profile` dereferences it.
    if (!Consts::hero || !applyForging(*profile().bagsData, weapon, gain)) {
        return;
    }
    if (gain == 0) {
        TipUtil::getTip1("锻造失败");
    }
    // A failed attempt is saved and announced too: it has been paid for, and the options must be
    // checked against the remaining funds.
    save();
    forged_.emit(gain);
}

} // namespace iron
