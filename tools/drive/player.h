#pragma once

// What a player does between fights, through touches and typing alone.

#include "drive/harness.h"

namespace iron::drive {

/// Into the open login window.
void typeCredentials(Harness& game, const std::string& name, const std::string& password);
/// From the title screen to the character slots. With no name it counts on the remembered login.
void typeLogin(Harness& game, const std::string& name = {}, const std::string& password = "peach-garden");
/// Makes a character in an empty slot, or goes on with the one in a full slot, and arrives in the village.
void createCharacter(Harness& game, int slot, int role);
void continueCharacter(Harness& game, int slot);
/// Opens the HUD's drawer if it is shut, presses one of its buttons and waits for that screen.
void openFromDrawer(Harness& game, std::string_view button);
/// From the village.
void goToMap(Harness& game);
/// From the map, into a story level.
void chooseLevel(Harness& game, int level, int mode = 2);
/// On the level-complete screen: waits for the score, takes a card and waits for the buttons.
void drawCard(Harness& game);

} // namespace iron::drive
