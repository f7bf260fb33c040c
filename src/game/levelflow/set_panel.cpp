/*
 * Fills the settings window with six cards and runs what each one does. The window is made once in
 * `added`, while `build` empties and refills its inner container, so a toggle simply builds again
 * to show the new state. The panel keeps no copy of the settings: sound is read from
 * `SoundManager` and the walking control from the hero's data. The ways out end the running world
 * before they take a loading road, and leaving the character or account also saves first.
 */
#include "game/levelflow/set_panel.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/init_texture.h"
#include "game/assets/kit.h"
#include "game/assets/sound_manager.h"
#include "game/controls/direction_button.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/hero/base_hero_entity.h"
#include "game/levelflow/exchange_panel.h"
#include "game/stage/loading_road.h"

namespace iron {
namespace {

constexpr Size kBox{900, 530};
constexpr Size kCard{230, 204};
// Measured from the middle of the box: the first centre is at (200, 161), the columns follow at
// 450 and 700, and the second row is at 381. With cards of 230 by 204 this leaves gaps of 20
// across and 16 down, so a larger card needs a larger step.
constexpr ui::Grid kCardCentres{
    .at = {kBox.width / 2 - 250, kBox.height / 2 - 104}, .columns = 3, .step = {250, 220}};

bool inVillage() {
    return ChangeWorld::currentWorld->name == ChangeWorld::VILLAGE_WORLD;
}

// Three places must agree: the hero's data, which the save keeps, the control on screen, and the
// save slot. The save comes last so that it holds the new choice.
void chooseControl(bool joystick) {
    Consts::hero->data.isyaogan = joystick;
    DirectionButton::getInstance().setUserSlider(joystick);
    GameSaveAndLoad::getInstance().gameSave(Consts::saveIndex);
}

void backToVillage() {
    // There is nothing to load when the player is already there, so the panel just closes.
    if (inVillage()) {
        ChangeWorld::resume();
        return;
    }
    ChangeWorld::currentWorld->end();
    takeLoadingRoad(road::kVillage);
}

/// `reason` is the flag that tells the start screen what to do.
void leaveCharacter(bool& reason) {
    // The refusal comes before anything is changed, so `reason` stays as it was and the panel
    // stays open.
    if (!inVillage()) {
        TipUtil::getTip1("请先回小镇");
        return;
    }
    // The character screen keeps its changes until the next save; without this one they would go with
    // the character.
    GameSaveAndLoad::getInstance().gameSave(Consts::saveIndex);
    ChangeWorld::currentWorld->end();
    InitTexture::disposeAll();
    // Set before the road to the menu is taken, so that the start screen finds it on arrival.
    reason = true;
    takeLoadingRoad(road::kMenu);
}

} // namespace

void SetpanelDo::added() {
    choices_ = ui::window(*this, {.title = "设置", .size = kBox}, ChangeWorld::resume)->add<Container>();
    build();
}

void SetpanelDo::build() {
    // Every toggle comes through here again, and without this the new cards would lie on top of
    // the old ones.
    choices_->removeChildren(true);
    const bool sound = SoundManager::soundStay;
    const bool joystick = Consts::hero->data.isyaogan;
    addChoice(0, "礼包", "setgift", [this] { add<ExchangePanel>(); });
    // The label names what a press will do, not the present state: with sound on it offers to turn
    // it off.
    addChoice(1, sound ? "关闭声音" : "开启声音", sound ? "setsound" : "setmute", [this] {
        SoundManager::controlSound();
        build();
    });
    // `joystick` is captured by value, so a press asks for the opposite of what this card shows.
    // The rebuild then makes a card with the new value.
    addChoice(2, joystick ? "按键" : "摇杆", joystick ? "setarrows" : "setstick", [this, joystick] {
        chooseControl(!joystick);
        build();
    });
    addChoice(3, "返回小镇", "settown", backToVillage);
    addChoice(4, "切换角色", "sethero", [] { leaveCharacter(Consts::herochange); });
    addChoice(5, "切换账号", "setaccount", [] { leaveCharacter(Consts::changeid); });
}

void SetpanelDo::addChoice(int place, const std::string& label, const std::string& emblem,
                           std::function<void()> onPress) {
    const Point centre = kCardCentres.cell(place);
    // The inset takes a top left corner, not a centre: place 0 at (200, 161) starts at (85, 59).
    ui::inset(*choices_,
              {centre.x - kCard.width / 2, centre.y - kCard.height / 2, kCard.width, kCard.height});
    ui::picture(*choices_, {.texture = emblem + "0000", .at = centre - Point{0, 38}, .centred = true});
    ui::button(*choices_,
               {.label = label, .at = centre + Point{0, 58}, .size = 20, .scale = 1.4, .centred = true},
               std::move(onPress));
}

} // namespace iron
