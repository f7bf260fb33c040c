#pragma once

#include "platform/asset_manager.h"

#include <filesystem>
#include <string>
#include <vector>

namespace iron {

class BaseHeroEntity;
class ServerTimerUtil;

/// The state that every part of the game shares.
class Consts {
public:
    // Layout.
    static constexpr double GWidth = 960;
    static constexpr double GHeight = 640;
    static inline double screenScale = 1; ///< Pixels per design unit.
    /// The visible area in design units: at least 960 x 640.
    static double viewWidth();
    static double viewHeight();

    // Account and zone.
    static inline std::string uid;
    static inline std::string uname;
    static inline std::string serverId; ///< The chosen zone's index.
    static inline int servercountnum = 0;
    static inline std::string noticestr;
    static constexpr const char* version = "1.0.3";
    static inline bool changeid = false;      ///< An account switch was asked for.
    static inline bool herochange = false;    ///< A character switch was asked for.
    static inline bool firstOpenGame = false; ///< The notice board has opened by itself in this run.

    // The running character.
    static inline std::string saveIndex; ///< "save1" to "save4".
    static inline int saveid = 0;
    static inline bool isSave = false;
    static inline bool isNewGame = false;
    static inline Ptr<BaseHeroEntity> hero;
    static inline int role = 0; ///< 0 Liu Bei, 1 Guan Yu, 2 Zhang Fei.

    // Navigation.
    static inline std::string loadindex = "initbegin"; ///< The loading road.
    static inline std::string level = "level1";        ///< "level1" to "level10", "fb2" to "fb6" or "pk".
    /// Stage number: 0 on the map, 1-10 the levels, 11-13 dungeons two to four, 14-16 the tiers of the
    /// fifth, 17 the arena.
    static inline int ENEMYXML = 0;
    static inline int selectDifficult = 2; ///< 1 easy, 2 normal, 3 hard; 0 on the map.
    static inline bool changeworld = false;

    // Play flags.
    static inline bool bigskillover = true; ///< No anger skill is running.
    static inline int wanmanum = 0;         ///< Charges of the cavalry, 0 to 3.

    // Services and settings.
    static inline AssetManager& Myassetmanager = assets();
    static ServerTimerUtil& sertimer();
    static inline std::filesystem::path appDir; ///< Holds "assets" and "embedded".
    static inline bool isDebug = false;         ///< The keyboard plays.

    struct LotteryPrize {
        int id = 0;
        int count = 0;
        double weight = 0;
    };
    static inline std::vector<LotteryPrize> goodsarr;

    // Scenes, for LevelManager::setScene.
    static constexpr const char* SCENE_LOADING = "加载界面";
    static constexpr const char* SCENE_MENU = "主菜单";
    static constexpr const char* SCENE_LANGUAGE = "语言选择";
    static constexpr const char* SCENE_SELECTHERO = "选择英雄";
    static constexpr const char* SCENE_STOREABOUT = "存档相关";
    static constexpr const char* SCENE_SELECTLEVEL = "选择关卡";
    static constexpr const char* SCENE_HELP = "游戏帮助";
    static constexpr const char* SCENE_RELIVE = "复活界面";
    static constexpr const char* SCENE_ABOUTUS = "关于我们";
    static constexpr const char* SCENE_LOSE = "失败界面";
    static constexpr const char* SCENE_VICTOR = "胜利界面";
    static constexpr const char* SCENE_VILLAGE = "村庄场景";
    static constexpr const char* SCENE_LEVEL1 = "刘家村";
    static constexpr const char* SCENE_LEVEL2 = "野竹林";
    static constexpr const char* SCENE_LEVEL3 = "祭坛";
    static constexpr const char* SCENE_LEVEL4 = "王允府";
    static constexpr const char* SCENE_LEVEL5 = "玫瑰园";
    static constexpr const char* SCENE_LEVEL6 = "吕布府";
    static constexpr const char* SCENE_LEVEL7 = "虎牢关";
    static constexpr const char* SCENE_LEVEL8 = "城镇街道";
    static constexpr const char* SCENE_LEVEL9 = "董卓府";
    static constexpr const char* SCENE_LEVEL10 = "桃园";
    static constexpr const char* SCENE_LEVEL11 = "副本二（张角）";
    static constexpr const char* SCENE_LEVEL12 = "副本三（吕布和貂蝉）";
    static constexpr const char* SCENE_LEVEL13 = "副本四（董卓，华雄，张辽）";
    static constexpr const char* SCENE_LEVEL14 = "副本五（进军白马）";
    static constexpr const char* SCENE_LEVEL15 = "副本六（进军延津）";
    static constexpr const char* SCENE_PK = "pk场";
    static constexpr const char* SCENE_TOWER = "守塔";

    // Worlds, for ChangeWorld::change.
    static constexpr const char* MUNE_WORLD = "WorldMune";
    static constexpr const char* LEVEL_ONE_WORLD = "WorldLevelOne";
    static constexpr const char* LEVEL_TWO_WORLD = "WorldLevelTwo";
    static constexpr const char* LEVEL_THREE_WORLD = "WorldLevelThree";
    static constexpr const char* LEVEL_FOUR_WORLD = "WorldLevelFour";
    static constexpr const char* LEVEL_FIVE_WORLD = "WorldLevelFive";
    static constexpr const char* LEVEL_SIX_WORLD = "WorldLevelSix";
    static constexpr const char* LEVEL_SEVEN_WORLD = "WorldLevelSeven";
    static constexpr const char* LEVEL_EIGHT_WORLD = "WorldLevelEight";
    static constexpr const char* LEVEL_NIGHT_WORLD = "WorldLevelNight";
    static constexpr const char* LEVEL_TEN_WORLD = "WorldLevelTen";
    static constexpr const char* LEVEL_FB1_WORLD = "WorldLevelFb1";
    static constexpr const char* LEVEL_FB2_WORLD = "WorldLevelFb2";
    static constexpr const char* LEVEL_FB3_WORLD = "WorldLevelFb3";
    static constexpr const char* LEVEL_FB4_WORLD = "WorldLevelFb4";
    static constexpr const char* LEVEL_FB5_WORLD = "WorldLevelFb5";
    static constexpr const char* LEVEL_FB6_WORLD = "WorldLevelFb6";
    static constexpr const char* PK_WORLD = "WorldPK";
    static constexpr const char* TOWER_WORLD = "WorldTower";
    static constexpr const char* PKPANLE_WORLD = "WorldPKPanel";
    static constexpr const char* SINGER_WORLD = "WorldSinger";
    static constexpr const char* NEWORCONTINUE_WORLD = "WorldNewOrContinue";
    static constexpr const char* SELECTHERO_WORLD = "WorldSelectHero";
    static constexpr const char* VILLAGE_WORLD = "WorldVillage";
    static constexpr const char* SELECTLEVEL_WORLD = "WorldSelectLevel;";
    static constexpr const char* ABOUTUS_WORLD = "WorldAboutUs";
    static constexpr const char* HELP_WORLD = "WorldHelp";
    static constexpr const char* SKILLPANEL_WORLD = "SkillPanel";
    static constexpr const char* LEVELCOMPLETE_WORLD = "LevelComplete";
    static constexpr const char* PACKAGEPANEL_WORLD = "PackagePanel";
    static constexpr const char* SETPANEL_WORLD = "SetPanel";
    static constexpr const char* GOODLUCK_WORLD = "GoodluckPanel";
    static constexpr const char* LOADING_WORLD = "WorldLoading";
};

} // namespace iron
