/*
 * Shows the dungeon windows and decides whether the hero may enter. DungeonPanel serves three
 * dungeons from one table and keeps a countdown: the constructor sets secondsLeft_, update()
 * lowers it, refresh() redraws the button and text from it, and tipOkHandler() tests it again at
 * the tap. TierPanel has no state of its own; its cards are built by addTier, and a tap goes to
 * onLevelFb5, which checks, takes the tokens and enters.
 */
#include "game/levelflow/dungeon_panels.h"

#include "game/assets/framed_boxes.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/enemy/dungeon_rules.h"
#include "game/goods/cacher_goods.h"
#include "game/goods/meteria.h"
#include "game/hero/base_hero_entity.h"
#include "game/levelflow/map_cards.h"
#include "game/levelflow/play_rules.h"

#include <fmt/format.h>

namespace iron {
namespace {

using namespace stage_number;

struct Dungeon {
    const char* key;
    const char* title;
    const char* picture;
    const char* story;
};

// In stage order from kSecondDungeon, because the panel finds its row by subtracting that number.
constexpr std::array<Dungeon, 3> kDungeons{{
    {"fb2", "讨伐黄巾军", "fb10000",
     "黄巾军收刮民脂民膏，十分富有，正是我们筹措军费的好对象。友情提示：怪物会随着玩家的等级提高而越来越强"
     "哦"},
    {"fb3", "斩杀魔化吕布", "fb20000",
     "吕布钟爱武器收集，并习得了许多增强兵器的法门，战胜他或许能获得提升装备的神符。"},
    {"fb4", "袭击董卓府", "fb30000",
     "董卓收集了洛阳的全部宝石，并加入魂魄锤炼，打败他来解救苍生吧，顺带能获得些受祝福的魂石来强化自己。"},
}};

struct Tier {
    const char* title;
    const char* reward;
    const char* button;
};

// The index is the tier from 0, which also picks the level from kTierLevels and, added to
// kFirstTier, gives the stage number.
constexpr std::array<Tier, 3> kTiers{{{"初级副本", "获得许多经验", "button20"},
                                      {" 30级~ 中级副本", "获得大量经验", "button40"},
                                      {" 60级~ 高级副本", "获得海量经验与金钱", "button60"}}};

constexpr const char* kWaitText = "等待敌方放松警戒方可进攻";

bool hasPlaysLeft(int stage) {
    return playsToday(Consts::hero->data, stage) < kDungeonPlaysPerDay;
}

/// Empty when the tier may be entered.
std::string_view tierRefusal(int tier) {
    // The level is tested first, so a hero who lacks both level and tokens hears about the level.
    // The views point at string literals and stay valid after the return.
    const HeroData& profile = Consts::hero->data;
    if (profile.level() < kTierLevels.at(tier)) {
        return "当前等级不够";
    }
    return hasTokensFor(profile, kFirstTier + tier) ? "" : "白马令不够";
}

void onLevelFb5(int tier) {
    // Asked again at the tap, because the card's own state dates from when the window was built.
    if (const std::string_view refusal = tierRefusal(tier); !refusal.empty()) {
        TipUtil::getTip1(refusal);
        return;
    }
    // Tokens are taken only after every refusal has been ruled out, and before the stage is
    // entered.
    payTokensFor(Consts::hero->data, kFirstTier + tier);
    enterStage("fb5", kFirstTier + tier);
}

void addTier(Container& window, int tier) {
    const auto& [title, reward, button] = kTiers.at(tier);
    constexpr double kTop = 48;
    EntryCard& card = *window.add<EntryCard>(tier, kTop, title, fmt::format("tier{}0000", tier + 1),
                                             Consts::hero->data.highestScore[kFifthDungeonScore]);
    card.addNote(reward, 226);
    // The same test as at the tap picks the picture: button20 when the first tier is open,
    // button20shade when it is not.
    const bool open = tierRefusal(tier).empty();
    card.addButton("进入", std::string(button) + (open ? "" : "shade"), open, [tier] { onLevelFb5(tier); });

    // The well hangs 10 below the card's own area but is still its child, so it moves with the
    // card.
    const Rect well{0, EntryCard::kSize.height + 10, EntryCard::kSize.width, 92};
    ui::inset(card, well);
    card.addNote("进入条件:", well.y + 22, ui::colour::kFadedInk);
    const auto token = card.add<Image>(CacherGoods::get(material::Baimatoken));
    token->setScale(0.8);
    // The label works the price out by itself, 1 to 3 tokens; a change to what payTokensFor takes
    // does not reach it.
    const auto cost =
        ui::label(card, {.text = fmt::format("白马令X{}", tier + 1), .size = 26, .color = ui::colour::kInk});
    ui::row({token, cost}, {48, well.y + 60}, 8);
}

} // namespace

DungeonPanel::DungeonPanel(int stageNumber) : stage_(stageNumber) {
    HeroData& profile = Consts::hero->data;
    // Only the three stages from kSecondDungeon on have a row; another number makes `at` throw.
    const Dungeon& dungeon = kDungeons.at(stage_ - kSecondDungeon);
    Container& window =
        *ui::window(*this, {.title = dungeon.title, .size = kMapWindow}, [this] { removeFromParent(true); });

    constexpr Rect kPicture{52, 62, 450, 300};
    // The frame is 8 wider than the picture on each side, and is added first so that the picture
    // lies over it.
    window.addChild(GetTipKuang(kPicture.width + 16, kPicture.height + 16))
        ->moveTo({kPicture.x - 8, kPicture.y - 8});
    const auto picture = window.add<Image>(assets().atlas("fbImage")->texture(dungeon.picture));
    picture->moveTo({kPicture.x, kPicture.y});
    picture->setSize({kPicture.width, kPicture.height});
    ui::inset(window, {526, 54, 330, 316});
    ui::label(window, {.text = dungeon.story,
                       .at = {546, 70},
                       .box = {292, 284},
                       .size = 28,
                       .color = ui::colour::kInk,
                       .align = HAlign::Left});

    ui::inset(window, {44, 388, 466, 120}, ui::Tone::Dark);
    const auto addLine = [&window](const std::string& text, double top) {
        ui::label(window, {.text = text,
                           .at = {72, top},
                           .box = {410, 44},
                           .size = 28,
                           .color = ui::colour::kCream,
                           .align = HAlign::Left});
    };
    const int left = std::max(kDungeonPlaysPerDay - playsToday(profile, stage_), 0);
    addLine(fmt::format("最高分数：{}", profile.highestScore.at(stage_ - 1)), 402);
    addLine(fmt::format("今日剩余挑战次数：{}/{}", left, kDungeonPlaysPerDay), 450);

    enter_ = ui::button(window, {.label = "进入", .at = {691, 436}, .scale = 1.4, .centred = true},
                        [this] { tipOkHandler(); });
    cdText_ = ui::label(
        window,
        {.at = {691, 492}, .box = {340, 28}, .size = 21, .color = ui::colour::kDarkRed, .centred = true});
    // Only the second dungeon has a wait, and it matters only while plays are left. Otherwise
    // secondsLeft_ stays 0 and the plays alone decide.
    if (stage_ == kSecondDungeon && left > 0) {
        const auto wait = secondDungeonWait(profile, DeviceClock::now());
        // The wait is in milliseconds. One of 400 still counts as 1 second, because 0 stands for
        // no wait and would open the button early.
        secondsLeft_ = wait ? std::max(toInt(static_cast<double>(*wait) / 1000), 1) : 0;
    }
    // Comes last, because refresh() uses both enter_ and cdText_.
    refresh();
}

void DungeonPanel::update() {
    // Without a wait the test stops at its first half and frames_ stands still. During one, each
    // kFramesPerSecond calls take off one second.
    if (secondsLeft_ == 0 || ++frames_ % kFramesPerSecond != 0) {
        return;
    }
    if (--secondsLeft_ == 0) {
        // The end of the count is also written to the profile, so it does not live in this panel
        // alone.
        Consts::hero->data.fbReplyTime.clear();
    }
    refresh();
}

// Changes only the look and name of the button. A shaded one is not disabled here, which is why
// tipOkHandler() has a message for each refusal.
void DungeonPanel::refresh() {
    const bool open = secondsLeft_ == 0 && hasPlaysLeft(stage_);
    enter_->setUpState(open ? "btnredsmall0000" : "btnredsmall0001");
    enter_->name = open ? "fbenter" : "fbentershade";
    // Hidden at 0, where the text would read 00:0.
    cdText_->visible = secondsLeft_ > 0;
    // A whole minute reads as its last second and sixty: 04:60, then 04:59.
    cdText_->text = fmt::format("{} 0{}:{}", kWaitText, (secondsLeft_ - 1) / 60, (secondsLeft_ - 1) % 60 + 1);
}

void DungeonPanel::tipOkHandler() const {
    // The running wait is tested before the plays, so its message comes first.
    if (secondsLeft_ > 0) {
        TipUtil::getTip1(kWaitText);
    } else if (!hasPlaysLeft(stage_)) {
        TipUtil::getTip1("今天挑战次数已经用光，明天再来挑战");
    } else {
        enterStage(kDungeons.at(stage_ - kSecondDungeon).key, stage_);
    }
}

TierPanel::TierPanel() {
    Container& window =
        *ui::window(*this, {.title = "进军白马", .size = kMapWindow}, [this] { removeFromParent(true); });
    for (int tier = 0; tier < 3; ++tier) {
        addTier(window, tier);
    }
}

} // namespace iron
