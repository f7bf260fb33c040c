#pragma once

#include "game/core/base_world.h"

namespace iron {

/// Maps a key to its world and asks the engine to switch to it.
class ChangeWorld {
public:
    /// The screen or stage that entities add themselves to, also while an overlay covers it.
    static inline Ptr<BaseWorld> currentWorld;

    /// A key without a world does nothing.
    static void change(std::string_view key);
    /// Opens an overlay that has no key over the current world, which keeps everything, and resets the pads.
    static void cover(Ptr<TBWorld> overlay);
    /// Closes an overlay: the current world runs again.
    static void resume();
    /// The key that the running world was asked for by, or its name if it has no key.
    static std::string runningKey();

    static constexpr const char* MUNE_WORLD = "WorldMune";
    static constexpr const char* SINGER_WORLD = "WorldSinger";
    static constexpr const char* NEWORCONTINUE_WORLD = "WorldNewOrContinue";
    static constexpr const char* SELECTHERO_WORLD = "WorldSelectHero";
    static constexpr const char* VILLAGE_WORLD = "WorldVillage";
    static constexpr const char* SELECTLEVEL_WORLD = "WorldSelectLevel;";
    static constexpr const char* ABOUTUS_WORLD = "WorldAboutUs";
    static constexpr const char* HELP_WORLD = "WorldHelp";
    static constexpr const char* LOADING_WORLD = "WorldLoading";
    static constexpr const char* LOSE_WORLD = "WorldLose";
    static constexpr const char* LEVEL_ONE_WORLD = "WorldLevelOne";
    static constexpr const char* LEVEL_TWO_WORLD = "WorldLevelTwo";
    static constexpr const char* LEVEL_THREE_WORLD = "WorldLevelThree";
    static constexpr const char* LEVEL_FOUR_WORLD = "WorldLevelFour";
    static constexpr const char* SKILLPANEL_WORLD = "SkillPanel";
    static constexpr const char* LEVELCOMPLETE_WORLD = "LevelComplete";
    static constexpr const char* PACKAGEPANEL_WORLD = "PackagePanel";
    static constexpr const char* SETPANEL_WORLD = "SetPanel";
    static constexpr const char* SHOP_WORLD = "shopWorld";
    static constexpr const char* LANGUAGE_WORLD = "WorldLanguage";
    static constexpr const char* BACKPACK_WORLD = "backpack";
    static constexpr const char* SMITHY_WORLD = "Duanzao";
};

} // namespace iron
