/*
 * Walks through the menus as a player does, by pressing named nodes and typing, from the title
 * screen to a level and its cards. Most functions count on the screen that the one before leaves
 * behind: typeLogin() ends at the slots, where createCharacter() and continueCharacter() start,
 * and both end in the village, where goToMap() starts. The small helpers wait for a node to appear
 * and for TipUtil::waittime to reach zero before going on.
 */
#include "drive/player.h"

#include "game/core/change_world.h"
#include "game/core/tip_util.h"

#include <fmt/format.h>

namespace iron::drive {
namespace {

void pressWhenShown(Harness& game, std::string_view name) {
    game.stepUntil([&] { return game.find(name) && TipUtil::waittime == 0; }, name);
    game.press(name);
}

void waitForSlots(Harness& game) {
    game.stepUntil(
        [&] { return (game.find("newgame") || game.find("continuegame")) && TipUtil::waittime == 0; },
        "the slots");
}

void arriveInVillage(Harness& game) {
    game.waitForWorld(ChangeWorld::VILLAGE_WORLD);
    // The notice does not have to appear, so it is closed only if it is there.
    if (game.find("notice")) {
        game.press("closebtn");
    }
}

} // namespace

// Waits for the name field but not for the outcome of the login. typeLogin() waits for the slots
// afterwards, while the monkey looks again at its next step.
void typeCredentials(Harness& game, const std::string& name, const std::string& password) {
    pressWhenShown(game, "loginname");
    game.type(name);
    game.press("loginpassword");
    game.type(password);
    game.press("登录");
}

void typeLogin(Harness& game, const std::string& name, const std::string& password) {
    pressWhenShown(game, "startgame");
    if (!name.empty()) {
        typeCredentials(game, name, password);
    }
    waitForSlots(game);
}

void createCharacter(Harness& game, int slot, int role) {
    constexpr std::array kRoles{"liu", "guan", "zhang"};
    waitForSlots(game);
    if (game.find(std::to_string(slot))) { // An account's first character needs no choice of slot.
        game.press(std::to_string(slot));
    }
    game.press(kRoles.at(role));
    game.press("newgame");
    arriveInVillage(game);
}

void continueCharacter(Harness& game, int slot) {
    pressWhenShown(game, std::to_string(slot));
    game.press("continuegame");
    arriveInVillage(game);
}

void openFromDrawer(Harness& game, std::string_view button) {
    constexpr int kSlideFrames = 20;
    // An opened screen runs as a world of its own while currentWorld stays behind it, so the two
    // differ.
    const auto covered = [] { return &TB::world() != ChangeWorld::currentWorld.get(); };
    // The drawer shuts by itself after a while, and may do so under the finger.
    for (int tries = 0; tries < 3 && !covered(); ++tries) {
        // A shut drawer shows as a button that is missing or has empty bounds.
        if (const Node* shown = game.find(button); !shown || Harness::boundsOf(*shown).empty()) {
            game.press("addbtn");
            game.step(kSlideFrames);
        }
        game.press(button);
        game.step(covered() ? 0 : kSlideFrames);
    }
    game.stepUntil(covered, button, 0);
}

void goToMap(Harness& game) {
    game.press("enterpoint");
    game.waitForWorld(ChangeWorld::SELECTLEVEL_WORLD);
}

void chooseLevel(Harness& game, int level, int mode) {
    constexpr std::array kButtons{"btn_maoxian", "btn_wushuan", "btn_chuanshuo"};
    game.press(fmt::format("level{}", level));
    // Modes count from 1, so the default 2 picks btn_wushuan. A mode outside 1 to 3 makes at()
    // throw.
    game.press(kButtons.at(mode - 1));
    game.stepUntil([level] { return ChangeWorld::currentWorld->levelIndex == level && !TB::pendingWorld(); },
                   "the level");
}

void drawCard(Harness& game) {
    pressWhenShown(game, "点击任意位置前往抽牌");
    game.waitFor("点击选取一张牌");
    game.press("pai2");
    game.waitFor("关卡选择");
}

} // namespace iron::drive
