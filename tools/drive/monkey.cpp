/*
 * Feeds the game random input until a number of frames has passed, and can then find the way back
 * to the village from wherever that left it. play() alternates one act() with a short step, and
 * act() draws one number that picks a tap, a finger, a key, a fight, the clock or the network.
 * Fingers and keys stay down between acts, so two sets remember them for letGo(). goHome() first
 * lifts them and restores the network, then repeats takeStepHome(), which looks at the screen
 * afresh and makes one small move.
 */
#include "drive/monkey.h"

#include "drive/fight.h"
#include "drive/player.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "platform/key.h"
#include "platform/runtime.h"

#include <array>

namespace iron::drive {
namespace {

constexpr std::string_view kExitQuestion = "确定要退出游戏？";
// goHome() runs 20 frames before each step, so at least 8,000 frames go by before it gives up.
constexpr int kMostStepsHome = 400;
/// What the monkey types into whatever field has the focus.
constexpr std::array kTyped{"TIESHIGUAN6618", "猴子", "secret-word", "'\"%s{}|$*"};
/// The driver's, then those of the words typed that a new account would take as its password.
constexpr std::array kPasswords{"driver-password", "TIESHIGUAN6618", "secret-word", "'\"%s{}|$*"};

// False while a world other than currentWorld is running, even if the stage behind it has a level
// number.
bool isFighting() {
    return &TB::world() == ChangeWorld::currentWorld.get() && ChangeWorld::currentWorld->levelIndex != 0;
}

bool takesTaps(const Node& node) {
    return !node.tapped.empty() || !node.touched.empty() || dynamic_cast<const Button*>(&node) ||
           dynamic_cast<const TextInput*>(&node);
}

} // namespace

int Monkey::play(int frames) {
    const auto start = AnimationClock::frame();
    while (AnimationClock::frame() - start < frames && !Runtime::exiting()) {
        act();
        // Often no frame passes, so that two things happen before the world can change.
        game_.step(below(3) == 0 ? 0 : below(below(10) == 0 ? 60 : 6));
    }
    return static_cast<int>(AnimationClock::frame() - start);
}

Point Monkey::anywhere() {
    return {below(toInt(Consts::viewWidth())), below(toInt(Consts::viewHeight()))};
}

void Monkey::act() {
    // One draw decides, so the bounds are shares of a hundred: 50 for taps, 18 for a finger, 12
    // for a key, 5 for a drag. A roll whose extra condition fails does nothing: 87 outside a fight
    // matches no later branch.
    const int roll = below(100);
    // Tested ahead of the roll, since a random tap on the other answer could end the run early.
    if (game_.sees(kExitQuestion) && game_.find("取消")) {
        game_.press("取消");
    } else if (roll < 50) {
        tapSomething();
    } else if (roll < 68) {
        moveFinger();
    } else if (roll < 80) {
        flipKey();
    } else if (roll < 85) {
        game_.drag(anywhere(), anywhere(), below(8));
    } else if (roll < 91 && isFighting()) {
        letGo();
        fight(game_, below(900));
    } else if (roll == 91) {
        game_.back();
    } else if (roll == 92) {
        Runtime::setForeground(false);
        game_.step(below(3));
        Runtime::setForeground(true);
    } else if (roll == 93) {
        // Half the jumps are small, 0 to 899. The others run from -432,000 to 3,023,999, five days
        // back to almost 35 days ahead, so the clock can also go backwards.
        game_.advanceClock(below(2) == 0 ? below(900) : below(40 * 86'400) - 5 * 86'400);
    } else if (roll == 94 && game_.canType()) {
        game_.type(kTyped.at(below(kTyped.size())));
    } else if (roll > 94 && badNetwork_) {
        upsetNetwork();
    }
}

void Monkey::tapSomething() {
    std::vector<Node*> nodes = game_.visibleNodes();
    std::erase_if(nodes, [](const Node* node) { return !takesTaps(*node) || !Harness::isReachable(*node); });
    // The empty test must come first, because below(0) would take a remainder by zero. One tap in
    // eight lands anywhere even when there is something to hit.
    const Point at =
        nodes.empty() || below(8) == 0 ? anywhere() : Harness::centreOf(*nodes[below(nodes.size())]);
    for (int taps = below(6) == 0 ? 2 : 1; taps > 0; --taps) {
        // Finger 0 is kept for these taps. moveFinger() uses 1 to 3, so a tap can come while other
        // fingers are held.
        game_.touch(0, TouchPhase::Began, at);
        game_.touch(0, TouchPhase::Ended, at);
    }
}

void Monkey::moveFinger() {
    const int finger = 1 + below(3);
    // The insertion succeeds only for a finger that is up, so it goes down. One already down moves
    // or lifts, with even chances.
    if (fingersDown_.insert(finger).second) {
        game_.touch(finger, TouchPhase::Began, anywhere());
    } else if (below(2) == 0) {
        game_.touch(finger, TouchPhase::Moved, anywhere());
    } else {
        fingersDown_.erase(finger);
        game_.touch(finger, TouchPhase::Ended, anywhere());
    }
}

void Monkey::flipKey() {
    constexpr std::array kKeys{Key::A, Key::D, Key::J,     Key::K,     Key::U,   Key::I,        Key::O,
                               Key::L, Key::H, Key::SPACE, Key::ENTER, Key::TAB, Key::BACKSPACE};
    const int key = kKeys.at(below(kKeys.size()));
    // Erasing nothing means the key was up, so this press puts it down and records it. Otherwise
    // the erasure has already recorded the release.
    const bool down = keysDown_.erase(key) == 0;
    if (down) {
        keysDown_.insert(key);
    }
    game_.key(key, down);
}

void Monkey::upsetNetwork() {
    // Four of the eight draws cause trouble and the other four fall to the default, so the network
    // is mended about half the time.
    switch (below(8)) {
    case 0:
        return game_.holdAnswers("");
    case 1:
        return game_.failRequests("");
    case 2:
        return game_.failRequests("", {true, 200, std::array{"", "garbage", "e30="}.at(below(3))});
    case 3:
        return game_.restartServer();
    default:
        game_.restoreNetwork();
        game_.releaseAnswers(below(2) == 0);
    }
}

void Monkey::letGo() {
    // The set is emptied before the first release is sent. The point (-1, -1) is one that
    // anywhere() cannot give, as its coordinates start at 0.
    for (const int finger : std::exchange(fingersDown_, {})) {
        game_.touch(finger, TouchPhase::Ended, {-1, -1});
    }
    for (const int key : std::exchange(keysDown_, {})) {
        game_.key(key, false);
    }
}

// The order of the names is their priority: the search stops at the first one that is found and
// reachable, so at most one is tapped.
bool Monkey::pressAny(std::initializer_list<std::string_view> names) {
    return std::ranges::any_of(names, [this](std::string_view name) {
        const Node* node = game_.find(name);
        const bool there = node && Harness::isReachable(*node);
        if (there) {
            game_.tap(*node);
        }
        return there;
    });
}

void Monkey::takeStepHome() {
    if (game_.find("notice")) { // It lies even over the dialogs.
        pressAny({"closebtn"});
    } else if (game_.find("relogin")) { // It lies over the dialogs too.
        logInAgain();
    } else if (TipUtil::isBoxOpen()) {
        // On the title screen the only way on is to try again.
        const bool retry = Harness::world() == ChangeWorld::MUNE_WORLD && !game_.sees(kExitQuestion) &&
                           !game_.find("continuegame");
        // Refuses where it can, and takes OK only if there is no reachable No.
        retry ? pressAny({"btnOk"}) : pressAny({"btnNo", "btnOk"});
    } else if (TipUtil::waittime > 0 || pressAny({"返回", "closebtn", "关卡选择", "pai2", "levelBack_btn",
                                                  "continuegame", "newgame"})) {
        return;
    } else if (pressAny({"startgame"})) {
        game_.step(5);
        if (game_.find("loginname")) {
            typeCredentials(game_, "driver", "driver-password");
        }
    } else if (Harness::world() == Consts::PK_WORLD) {
        fight(game_, 900);
    } else if (isFighting()) {
        // If the settings button is out of reach, this opens the drawer instead. The button home
        // may not be there yet, which does no harm, as the next step tries again.
        if (!pressAny({"btnset"})) {
            game_.press("addbtn");
        }
        pressAny({"返回小镇"});
    } else {
        game_.tap({3, Consts::viewHeight() / 2}); // Beside a popup, or on to the cards.
    }
}

/// A token that lapsed while the clock leapt ahead asks for the password again, and a player gives it.
void Monkey::logInAgain() {
    // A missing field and a node of another type both give null here, and the step is then
    // skipped.
    auto* password = dynamic_cast<TextInput*>(game_.find("loginpassword"));
    if (!password) {
        return;
    }
    // The monkey may have left its own words in the field, so it is cleared before the password
    // goes in.
    password->setText("");
    game_.press("loginpassword");
    // One password is tried per call. The counter outlives the call and wraps: calls 0 to 3 go
    // through the list and call 4 starts again with the first.
    game_.type(kPasswords.at(passwordsTried_++ % kPasswords.size()));
    game_.press("登录");
}

void Monkey::goHome() {
    letGo();
    game_.restoreNetwork();
    game_.releaseAnswers();
    // If the game is told to quit, the loop ends without a throw, and the village may not have
    // been reached.
    for (int steps = 0; !Runtime::exiting(); ++steps) {
        game_.step(20);
        const Node* drawer = game_.find("addbtn");
        // Being in the village is not enough: the drawer button must also be reachable.
        if (Harness::world() == ChangeWorld::VILLAGE_WORLD && drawer && Harness::isReachable(*drawer)) {
            return;
        }
        if (steps == kMostStepsHome) {
            throw std::runtime_error("there is no way out of \"" + Harness::world() + "\"");
        }
        takeStepHome();
    }
}

} // namespace iron::drive
