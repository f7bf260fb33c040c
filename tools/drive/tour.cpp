/*
 * Runs the legs of the tour in the order of a table and gathers the names of the pictures they
 * take. tour() brings the hero to the village before each leg but the first, then hands the leg a
 * Tour, whose shot() saves or merely draws the frame. The list of names also shows whether a leg
 * ran at all.
 */
#include "drive/tour.h"

#include "drive/hero_shortcut.h"
#include "game/core/tip_util.h"
#include "game/hero/hero_role.h"
#include "platform/window.h"

namespace iron::drive {
namespace {

struct Leg {
    std::string_view name;
    void (*walk)(Tour&);
};

// The order matters: "start" needs the title screen of a game just started, which any other leg
// leaves behind.
constexpr Leg kLegs[]{
    {"start", tourStart},       {"road", tourRoad},       {"bag", tourHeroScreens}, {"loot", tourLoot},
    {"services", tourServices}, {"dialogs", tourDialogs}, {"stages", tourStages},   {"bosses", tourBosses},
    {"skills", tourSkills},     {"arena", tourArena},
};

void goToVillage(Harness& game) {
    arriveAs(game, kRoleGuan, 30);
}

} // namespace

void Tour::shot(const std::string& name) {
    if (folder_.empty()) {
        game.window().draw();
        game.window().finish();
    } else {
        std::filesystem::create_directories(folder_);
        game.shot(folder_ / (name + ".png"));
    }
    // The name is kept even when no file is written, since tour() takes an empty list to mean that
    // no leg matched.
    pictures_.push_back(name);
}

void tourDialogs(Tour& tour) {
    TipUtil::getTip1("背包已满");
    tour.shot("dialog-toast");
    // Lets the toast run on for 45 frames before the message is opened.
    tour.game.step(45);
    TipUtil::getTip2(TipUtil::kTimeOutText);
    tour.shot("dialog-message");
    tour.game.press("确定");
    tour.game.back();
    tour.shot("dialog-exit");
    // Declines to quit, so that the tour can go on.
    tour.game.press("取消");
    TipUtil::getaddTip("购买升星石", 10, 1);
    // The knob's node is followed without a check, so the quantity box must already be open.
    const Point knob = Harness::centreOf(*tour.game.find("huakuai"));
    tour.game.drag(knob, knob + Point{120, 0});
    tour.shot("dialog-quantity");
    tour.game.press("取消");
    TipUtil::getWaitTip();
    tour.game.step(40);
    tour.shot("dialog-wait");
    // No button is pressed for this one. It has to be taken down here, as a leg may not end under
    // an open dialog.
    TipUtil::HideWaitTip();
}

std::vector<std::string> tour(Harness& game, const std::filesystem::path& folder, const std::string& only) {
    Tour tour(game, folder);
    for (const Leg& leg : kLegs) {
        if (!only.empty() && only != leg.name) {
            continue;
        }
        if (leg.name != "start") {
            goToVillage(game);
        }
        leg.walk(tour);
    }
    if (tour.pictures().empty()) {
        throw std::invalid_argument("the tour has no leg named " + only);
    }
    return tour.pictures();
}

std::vector<std::string> tourLegs() {
    std::vector<std::string> names;
    for (const Leg& leg : kLegs) {
        names.emplace_back(leg.name);
    }
    return names;
}

} // namespace iron::drive
