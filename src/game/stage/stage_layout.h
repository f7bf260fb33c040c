#pragma once

#include "platform/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace iron {

/// One stage of `data/stages.xml`. The y of the backdrop and the blocks is as written: see `lift()`.
struct StageLayout {
    struct Title {
        std::string texture;
        Point at;
        bool centred = false;
    };

    std::string key;   ///< As in `Consts::level`.
    std::string scene; ///< As given to `LevelManager::setScene`.
    std::string world; ///< As given to `ChangeWorld::change`.
    int levelIndex = 0;
    std::string music;
    double padDivisor = 4;
    Point backdrop;
    int tiles = 0; ///< Pictures in the backdrop's strip.
    Title title;
    Point heroStart;
    std::vector<Rect> blocks;

    /// How far picture and ground are raised, so that the fight takes place above the player's thumbs.
    [[nodiscard]] double lift() const;
    [[nodiscard]] bool isDungeon() const { return key.starts_with("fb"); }
};

const std::vector<StageLayout>& stageLayouts();
/// The stage whose `field` has that value, or null: `findStage(&StageLayout::key, "level1")`.
const StageLayout* findStage(std::string StageLayout::*field, std::string_view value);

} // namespace iron
