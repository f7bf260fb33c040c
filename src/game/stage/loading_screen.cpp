/*
 * Leads from one world to the next. takeLoadingRoad() stores the key and switches to the loading
 * world, where LoadingPanel::added() finds the road, starts its loading and follows it with the
 * progress bar. When the load is complete, the road's arrive() builds what the target needs and
 * names the world to change to. The key must be set before the panel is added, since it is read
 * then.
 */
#include "game/stage/loading_screen.h"

#include "game/assets/init_texture.h"
#include "game/assets/suit_images.h"
#include "game/controls/attack_button.h"
#include "game/controls/direction_button.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/widgets.h"
#include "game/enemy/enemy_pool.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "game/pk/world_pk.h"
#include "game/stage/level_manager.h"
#include "game/stage/loading_road.h"
#include "game/stage/stage_layout.h"
#include "platform/asset_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "wire/tables.h"

#include <pugixml.hpp>

namespace iron {
namespace {

constexpr Color kTextColor = 0xF5F59B;
/// Long enough for the full bar to be seen.
constexpr double kFinishDelaySeconds = 0.15;

// Each of these builds what its road's target needs from the loaded assets, and names that world.

std::string arriveInVillage() {
    InitTexture::villageSprite();
    return Consts::VILLAGE_WORLD;
}

std::string arriveWithNewCharacter() {
    Consts::hero->initSkills();
    DirectionButton::getInstance().init();
    AttackButton::getInstance().init();
    CacherBitmapDataForClothes::CacherSprite();
    HeadBase::getInstance().init();
    return arriveInVillage();
}

std::string arriveAtLevelMap() {
    return Consts::SELECTLEVEL_WORLD;
}

std::string arriveInStage() {
    const StageLayout* stage = findStage(&StageLayout::key, Consts::level);
    // An unknown key throws, because without a layout there is no world to name.
    if (!stage)
        throw std::invalid_argument("No stage has the key " + Consts::level);
    // The spawn points draw from the pool, so it is filled before the stage opens, for the same
    // stage number that they read. The arena has its own preparation, and LEVEL_FB6_WORLD gets
    // neither.
    if (stage->world == Consts::PK_WORLD)
        WorldPK::prepare();
    else if (stage->world != Consts::LEVEL_FB6_WORLD)
        EnemyPool::getInstance().fill(Consts::ENEMYXML);
    // The results are dropped here; LevelManager asks for the same two when it builds the stage.
    InitTexture::LevelBackground();
    InitTexture::LevelLongShottexture();
    return stage->world;
}

// releaseAndQueue runs when the panel enters its world, arrive after the load. Both are plain
// function pointers, so a lambda in the table must not capture anything.
struct Road {
    std::string_view key;
    void (*releaseAndQueue)();
    std::string (*arrive)();
};

constexpr std::array kRoads{
    Road{road::kMenu, InitTexture::ininBegin, [] { return std::string(Consts::MUNE_WORLD); }},
    Road{road::kFirstVillage, InitTexture::initSecond, arriveWithNewCharacter},
    Road{road::kVillage, InitTexture::initreSecond, arriveInVillage},
    Road{road::kLevelMap, InitTexture::initSelectLevel, arriveAtLevelMap},
    Road{road::kStage, InitTexture::initLevel, arriveInStage},
    Road{road::kArenaLobby, InitTexture::dispose, [] { return std::string(Consts::PKPANLE_WORLD); }},
};

std::vector<std::string> readTips() {
    const pugi::xml_document table = wire::parsedTable("tips");
    std::vector<std::string> tips;
    // pugixml gives an empty value for a missing child or attribute, so such a row still counts as
    // a tip, with no text.
    for (const pugi::xml_node tip : table.document_element())
        tips.emplace_back(tip.child("ch").attribute("con").value());
    return tips;
}

} // namespace

void takeLoadingRoad(std::string_view key) {
    Consts::loadindex = key;
    ChangeWorld::change(Consts::LOADING_WORLD);
}

// The tips are read once, when the panel is made; added() resets what changes from one loading to
// the next.
LoadingPanel::LoadingPanel() : tips_(readTips()) {
    type = name = "loadpanel";
    add<Quad>(Consts::viewWidth(), Consts::viewHeight(), 0x000000)->alpha = 0.5;

    const double middle = Consts::viewWidth() / 2;
    const auto logo =
        ui::picture(*this, {.texture = "logo0000", .at = {0, 30}, .scale = 1.2, .name = "logo"});
    logo->x = middle - logo->width() / 2;
    const double top = logo->bounds().bottom();

    ui::label(*this, {.text = "正在努力加载中...",
                      .at = {middle - 125, top + 50},
                      .box = {250, 40},
                      .size = 30,
                      .color = kTextColor,
                      .outline = 2});
    progressBar_ = add<ProgressBar>(600, 10);
    progressBar_->moveTo({middle - 300, top + 110});
    tip_ = ui::label(*this, {.at = {middle - 285, top + 150},
                             .box = {570, 150},
                             .size = 30,
                             .color = kTextColor,
                             .vAlign = VAlign::Top,
                             .outline = 2,
                             .name = "tiptxt"});
}

void LoadingPanel::added() {
    // The pointer leads into kRoads, which lasts as long as the program, so the callbacks below
    // may keep it. An unknown key is logged and starts no load.
    const auto* road = std::ranges::find(kRoads, Consts::loadindex, &Road::key);
    if (road == kRoads.end())
        return logError("No loading road has the key " + Consts::loadindex);
    // A road that was cut short by this one must not arrive.
    cancelCallbacks();
    LevelManager::getInstance().backtexture = nullptr;
    progressBar_->setRatio(0);
    showTip();
    road->releaseAndQueue();
    Consts::Myassetmanager.loadQueue(*this, [this, road](double ratio) {
        progressBar_->setRatio(ratio);
        // Only a ratio of exactly 1 ends the loading, and arrive() waits for the delay as well, so
        // the target is not built before then.
        if (ratio == 1)
            AnimationClock::delayCall(*this, kFinishDelaySeconds,
                                      [road] { ChangeWorld::change(road->arrive()); });
    });
}

void LoadingPanel::showTip() {
    // With no tips, count - 1 would be -1 and at() would throw, so the empty list is handled
    // first.
    const int count = static_cast<int>(tips_.size());
    if (count == 0) {
        tip_->text.clear();
        return;
    }
    // The last tip greets new players.
    tip_->text = tips_.at(static_cast<std::size_t>(Consts::isNewGame ? count - 1 : Random::below(count)));
}

} // namespace iron
