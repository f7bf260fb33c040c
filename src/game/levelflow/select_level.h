#pragma once

#include "game/core/base_world.h"

namespace iron {

class DungeonPanel;

/// The level map. Whatever the character has unlocked stands above the cloud, and only that can be entered.
class SelectLevel final : public TBEntity {
public:
    SelectLevel();

    void added() override;
    void update() override;

private:
    void buildMap();
    /// Raises a button and its label above the cloud, and makes the button work.
    void unlock(const std::string& button, const std::string& label, std::function<void()> onPress);
    void unlockPlaces();
    void getDifficult(int level);
    /// Coins glitter over the second dungeon while it can be entered.
    void DisplayGoldmc();

    Ptr<Container> sprit_;
    Ptr<Clip> goldmv_;
    int timeforgoldmv_ = 0;
    std::weak_ptr<DungeonPanel> dungeonPanel_;
};

class WorldSelectLevel final : public SceneWorld {
public:
    WorldSelectLevel();

    void begin() override;
};

} // namespace iron
