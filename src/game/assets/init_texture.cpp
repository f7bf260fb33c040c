#include "game/assets/init_texture.h"

#include "game/assets/suit_images.h"
#include "game/assets/texture_manage.h"
#include "game/controls/attack_button.h"
#include "game/core/consts.h"
#include "game/enemy/all_enemies.h"
#include "game/enemy/enemy_pool.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "game/levelflow/stage_counters.h"
#include "game/pk/pk_consts.h"
#include "game/skills/skill_panel.h"
#include "game/stage/level_manager.h"
#include "game/stage/stage_layout.h"
#include "platform/ui.h"
#include "wire/tables.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <sstream>

namespace iron {
namespace {

constexpr double kTileWidth = 1024;
constexpr double kPortalFps = 15;

/// The displays built for the running screen.
Ptr<Container> stageStrip;
Ptr<Container> villageScene;

void queue(const std::string& folder) {
    Consts::Myassetmanager.enqueue(Consts::appDir / "assets/newtexture" / folder);
}

void queueHero(int role) {
    constexpr std::array kFolders{"two/liu", "two/guan", "two/zhang"};
    queue(kFolders.at(role));
}

void queueStage() {
    const pugi::xml_document document = wire::parsedTable("enemy_folders");
    const pugi::xml_node row = document.first_child().find_child([](const pugi::xml_node& stage) {
        return Consts::level == stage.attribute("key").value() &&
               Consts::ENEMYXML == stage.attribute("tier").as_int(Consts::ENEMYXML);
    });
    if (!row) {
        return;
    }
    queue("level/other");
    queue("level/story");
    queue("level/" + Consts::level);
    std::istringstream names(row.child_value());
    for (std::string name; names >> name;) {
        queue("level/" + name);
    }
}

void queueArena() {
    queue("level/story");
    queue("level/pk");
    // Also for the player's own hero: that folder's names were forgotten on the way here.
    if (const auto& opponent = PkConsts::pk1v1Hero) {
        queueHero(opponent->role().index);
    }
}

Ptr<Container> tiles(const std::string& prefix, int count) {
    auto strip = make<Container>();
    for (int i = 0; i < count; ++i) {
        strip->add<Image>(prefix + std::to_string(i))->x = kTileWidth * i;
    }
    strip->flatten();
    return strip;
}

void release(Ptr<Container>& display) {
    if (display) {
        std::exchange(display, nullptr)->removeFromParent(true);
    }
}

} // namespace

void InitTexture::ininBegin() {
    dispose();
    queue("begin");
}

void InitTexture::initSecond() {
    initreSecond();
    queueHero(Consts::role);
}

void InitTexture::initreSecond() {
    dispose();
    queue("two/other");
}

void InitTexture::initSelectLevel() {
    dispose();
    queue("selectlvl");
}

void InitTexture::initLevel() {
    dispose();
    AllEnemies& enemies = AllEnemies::getInstance();
    if (Consts::selectDifficult == 1) {
        enemies.Loadeasymosterxml();
    } else if (Consts::selectDifficult == 3) {
        enemies.Loadhardmosterxml();
    } else {
        enemies.Loadnormalmosterxml();
    }
    Consts::level == "pk" ? queueArena() : queueStage();
}

void InitTexture::dispose() {
    release(stageStrip);
    release(villageScene);
    EnemyPool::exitInstance();
    LevelManager::getInstance().backtexture = nullptr;
    TextureManage::disposeAll();
    AllEnemies::exitInstance();
    StageCounters::reset();
    Consts::Myassetmanager.release();
}

void InitTexture::disposeAll() {
    AttackButton::exitInstance();
    if (const Ptr<BaseHeroEntity> hero = Consts::hero) {
        hero->allDispose();
    }
    CacherBitmapDataForClothes::allDispose();
    HeadBase::exitInstance();
    SkillPanel::exitInstance();
    TextureManage::disposeAll();
    Consts::Myassetmanager.release();
}

Ptr<TextureAtlas> InitTexture::getSmallTextureMovie(const std::string& name) {
    return assets().atlas(name);
}

Ptr<Container> InitTexture::LevelBackground() {
    if (!stageStrip) {
        const StageLayout* layout = findStage(&StageLayout::key, Consts::level);
        stageStrip = tiles(Consts::level + "Background", layout ? layout->tiles : 0);
    }
    return stageStrip;
}

Ptr<Texture> InitTexture::LevelLongShottexture() {
    return assets().texture(Consts::level + "long");
}

Ptr<TextureAtlas> InitTexture::levelStory() {
    return assets().atlas("story");
}

Ptr<Container> InitTexture::villageSprite() {
    if (villageScene) {
        return villageScene;
    }
    Container& scene = *(villageScene = make<Container>());
    scene.addChild(tiles("villageback", 2));
    ui::picture(scene, {.texture = "proclamationboard0000", .at = {707, 350}, .name = "btn_proclamation"});

    const auto portal = scene.add<Clip>(assets().atlas("enterpoint")->getTextures("enterpoint"), kPortalFps);
    portal->name = "enterpoint";
    portal->moveTo({515, 365});
    portal->start();

    const Point corner{Consts::viewWidth(), Consts::viewHeight()};
    ui::button(scene, {.at = corner - Point{100, 328}, .texture = "btn_sign0000", .name = "btn_sign"});
    ui::button(scene, {.at = corner - Point{110, 418}, .texture = "btn_top0000", .name = "btntop"});
    ui::button(scene, {.at = corner - Point{108, 508}, .texture = "Lottery0000", .name = "btnlottery"});
    return villageScene;
}

} // namespace iron
