/*
 * Builds the level map and opens the places that the hero has earned. buildMap() lays down all the
 * buttons and labels and then a cloud over them; unlockPlaces() lifts the earned ones above it and
 * connects their handlers. Those open a panel or, for the arena, take the loading road directly.
 * update() then drives the open dungeon panel and the glitter over the second dungeon. The world
 * at the end clears the earlier choice of stage before the scene begins.
 */
#include "game/levelflow/select_level.h"

#include "game/assets/framed_boxes.h"
#include "game/assets/kit.h"
#include "game/controls/base_button.h"
#include "game/core/consts.h"
#include "game/core/widgets.h"
#include "game/enemy/dungeon_rules.h"
#include "game/hero/base_hero_entity.h"
#include "game/levelflow/difficulty_panel.h"
#include "game/levelflow/dungeon_panels.h"
#include "game/levelflow/play_rules.h"
#include "game/stage/loading_road.h"

#include <fmt/format.h>

namespace iron {
namespace {

using namespace stage_number;

/// A button on the map with the name under it.
struct Place {
    // The name that the button gets on the map, by which unlock() finds it again.
    const char* button;
    const char* atlas;
    // The start of two texture names: "0000" and "0001" are appended for the button's two states.
    std::string_view picture;
    Point at;
    // The name of the label's node; what the player reads is `text`.
    const char* label;
    const char* text;
    Point labelAt;
};

// clang-format off
constexpr Place kLevels[]{
    {"level1", "levelselect123", "level1", {140, 359}, "l1", "刘家村", {185, 450}},
    {"level2", "levelselect123", "level2", {-5, 241}, "l2", "野竹林", {-8, 360}},
    {"level3", "levelselect123", "level3", {-7, 104}, "l3", "祭坛", {-11, 179}},
    {"level4", "levelselect45fb123", "level4", {119, 117}, "l4", "王允府", {150, 230}},
    {"level5", "levelselect45fb123", "level5", {225, 86}, "l5", "玫瑰园", {272, 146}},
    {"level6", "levelselect69", "level6", {356, 61}, "l6", "吕布府", {463, 122}},
    {"level7", "level78fb4", "level7", {647, 43}, "l7", "虎牢关", {705, 172}},
    {"level8", "level78fb4", "level8", {621, 245}, "l8", "城镇街道", {695, 382}},
    {"level9", "levelselect69", "level9", {352, 187}, "l9", "董卓府", {381, 317}},
    {"level10", "level78fb4", "fb4", {463, 435}, "l10", "桃园", {440, 465}},
};
// The names matter: unlockPlaces() puts together "fb2" to "fb4" and "f2" to "f4" from a number.
constexpr Place kSidePlaces[]{
    {"fb2", "levelselect45fb123", "seal2", {110, 66}, "f2", "讨伐黄巾逃兵", {103, 106}},
    {"fb3", "levelselect45fb123", "seal3", {265, 33}, "f3", "斩杀魔化吕布", {263, 59}},
    {"pkbtn", "levelselect45fb123", "sealpk", {578, 16}, "pktext", "pk场", {572, 39}},
    {"fb4", "levelselect45fb123", "seal4", {405, 10}, "f4", "袭击董卓府", {400, 35}},
    {"fb5", "levelselect45fb123", "seal5", {20, 10}, "f5", "进军白马", {12, 36}},
    {"fb6", "levelselect45fb123", "seal6", {100, 100}, "f6", "进军延津", {80, 152}},
};
// clang-format on

/// The level that must be open for each of the second to fourth dungeons.
constexpr std::array kDungeonLevels{4, 7, 9};
constexpr int kArenaStage = 17;
constexpr int kGoldShowFrames = 30;
constexpr int kGoldCycleFrames = 90;
constexpr Size kLabelBox{100, 30};

template <class Kind>
void addButton(Container& map, const Place& place) {
    const Ptr<TextureAtlas> atlas = assets().atlas(place.atlas);
    const std::string picture(place.picture);
    const auto button = map.add<Kind>(atlas->texture(picture + "0000"), "", atlas->texture(picture + "0001"));
    button->name = place.button;
    button->moveTo(place.at);
}

void onLevelBack() {
    takeLoadingRoad(road::kVillage);
}

void onPK() {
    Consts::ENEMYXML = kArenaStage;
    Consts::selectDifficult = 2;
    takeLoadingRoad(road::kArenaLobby);
}

} // namespace

SelectLevel::SelectLevel() {
    type = "selectheropanel";
}

void SelectLevel::added() {
    placePads();
    buildMap();
    // Needs the finished map, since it looks up the buttons and labels by name.
    unlockPlaces();
    ui::button(*sprit_, {.at = {0, 451}, .texture = "selectlevel_backBtn0000", .name = "levelBack_btn"},
               onLevelBack);
}

void SelectLevel::buildMap() {
    Container& map = *(sprit_ = add<Container>());
    map.moveTo({(Consts::viewWidth() - Consts::GWidth) / 2 + 36, 48});
    map.addChild(GetImgKuang(Size{915, 560}))->moveTo({-14, -8});
    ui::picture(map, {.texture = "levelselectwater", .at = {5, 7}});
    for (const Place& place : kSidePlaces) {
        addButton<Button>(map, place);
        ui::label(map, {.text = place.text,
                        .at = place.labelAt,
                        .box = kLabelBox,
                        .size = 16,
                        .outline = 2,
                        .name = place.label})
            ->visible = false;
    }
    for (const Place& place : kLevels) {
        addButton<RoundButton>(map, place);
        ui::label(map, {.text = place.text,
                        .at = place.labelAt,
                        .box = kLabelBox,
                        .size = 20,
                        .color = 0xFFF3B8,
                        .name = place.label});
    }
    // Added last, so it covers every place until unlock() lifts one out.
    ui::picture(map, {.texture = "levelselectcloud", .at = {5, 7}, .name = "selectlevelcloud"});
}

void SelectLevel::unlock(const std::string& button, const std::string& label, std::function<void()> onPress) {
    // Adding a child that is already there moves it to the top of the drawing order, hence above
    // the cloud. Only here does the button get a handler.
    sprit_->addChild(sprit_->getChildByName<Button>(button))->pressed.connect(*this, std::move(onPress));
    sprit_->addChild(sprit_->getChildByName(label))->visible = true;
}

void SelectLevel::unlockPlaces() {
    HeroData& profile = Consts::hero->data;
    // An openLevel outside 1 to 10 opens nothing, which also keeps the index into kLevels within
    // the table.
    const int open = profile.openLevel >= 1 && profile.openLevel <= kLastLevel ? profile.openLevel : 0;
    for (int level = 1; level <= open; ++level) {
        // The table is in order of level, so level 1 is entry 0. The level is captured by value,
        // as the loop variable is gone by the time of a press.
        unlock(kLevels[level - 1].button, kLevels[level - 1].label, [this, level] { getDifficult(level); });
    }
    for (int level = 1; level <= open; ++level) { // Names above all buttons, which lie close together.
        sprit_->addChild(sprit_->getChildByName(kLevels[level - 1].label));
    }
    // Stops at the first dungeon out of reach, which works because the required levels rise. With
    // level 7 open, the second and third dungeons unlock and the fourth, which needs 9, does not.
    for (int i = 0; i < 3 && open >= kDungeonLevels.at(i); ++i) {
        unlock(fmt::format("fb{}", i + 2), fmt::format("f{}", i + 2),
               [this, i] { dungeonPanel_ = add<DungeonPanel>(kSecondDungeon + i); });
    }
    if (open > 0) {
        unlock("pkbtn", "pktext", onPK);
    }
    // Asked on each opening of the map, even if the dungeon is still closed, because the call also
    // clears a stamp that has run out.
    const bool waiting = secondDungeonWait(profile, DeviceClock::now()).has_value();
    if (open >= kDungeonLevels[0] && !waiting && playsToday(profile, kSecondDungeon) < kDungeonPlaysPerDay) {
        DisplayGoldmc();
    }
    // This can change the profile too: the first time its conditions are met, the discovery is
    // recorded.
    if (discoverFifthDungeon(profile)) {
        unlock("fb5", "f5", [this] { add<TierPanel>(); });
    }
}

void SelectLevel::getDifficult(int level) {
    add<DifficultyPanel>(level);
}

void SelectLevel::DisplayGoldmc() {
    // Called after the unlocking, so the clip is added above the raised button.
    const Rect button = sprit_->getChildByName("fb2")->bounds();
    goldmv_ = sprit_->add<Clip>(assets().textures("goldmove"));
    goldmv_->name = "goldmv";
    // The clip overlaps the button, which must still get the taps.
    goldmv_->touchable = false;
    goldmv_->moveTo({button.centre().x - goldmv_->width() / 2 + 10, button.y - 20});
    goldmv_->start();
}

void SelectLevel::update() {
    // The panel is held weakly, so it may be gone; one that still exists but has left the map is
    // not updated either.
    if (const auto panel = dungeonPanel_.lock(); panel && panel->parent()) {
        panel->update();
    }
    if (goldmv_) {
        // A cycle of 90 frames: the clip shows while the count is 0 to 29, hides for the other 60,
        // and starts afresh when the count returns to 0.
        timeforgoldmv_ = (timeforgoldmv_ + 1) % kGoldCycleFrames;
        goldmv_->visible = timeforgoldmv_ < kGoldShowFrames;
        if (timeforgoldmv_ == 0) {
            goldmv_->start();
        }
    }
}

WorldSelectLevel::WorldSelectLevel() : SceneWorld(Consts::SCENE_SELECTLEVEL) {}

void WorldSelectLevel::begin() {
    // 0 stands for no stage here: playsToday() and tokenCost() both answer 0 for it.
    Consts::selectDifficult = 0;
    Consts::ENEMYXML = 0;
    SceneWorld::begin();
}

} // namespace iron
