#pragma once

#include "drive/harness.h"

namespace iron::drive {

/// A walk through the game's screens that photographs each.
class Tour {
public:
    Tour(Harness& harness, std::filesystem::path folder) : game(harness), folder_(std::move(folder)) {}

    Harness& game;

    /// Writes NAME.png. With no folder it only draws the frame, which still finds what is missing.
    void shot(const std::string& name);
    const std::vector<std::string>& pictures() const { return pictures_; }

private:
    std::filesystem::path folder_;
    std::vector<std::string> pictures_;
};

// The legs. The first begins at the title screen and may end anywhere on it. Each other one begins in the
// village with a well-equipped hero, and may end anywhere but under an open dialog.
void tourStart(Tour& tour);
void tourHeroScreens(Tour& tour);
void tourLoot(Tour& tour);
void tourServices(Tour& tour);
void tourDialogs(Tour& tour);
void tourRoad(Tour& tour);
void tourSkills(Tour& tour);
void tourArena(Tour& tour);
void tourStages(Tour& tour);
void tourBosses(Tour& tour);

/// Walks every leg, or the one named, and gives the pictures' names. The game must have just started.
std::vector<std::string> tour(Harness& game, const std::filesystem::path& folder,
                              const std::string& only = {});
std::vector<std::string> tourLegs();

} // namespace iron::drive
