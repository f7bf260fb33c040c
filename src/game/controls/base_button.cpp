/*
 * Holds what the touch pads share: bind turns the touches on a control into flags that the hero
 * polls, and added drops whatever was held when a world takes the pad in. The free functions act
 * on both pads together.
 */
#include "game/controls/base_button.h"

#include "game/controls/attack_button.h"
#include "game/controls/direction_button.h"
#include "game/core/consts.h"
#include "game/hero/effect_clip.h"
#include "platform/asset_manager.h"

namespace iron {

BaseButton::BaseButton() {
    type = "xunianjian";
}

void BaseButton::added() {
    reset();
    parent()->addChild(*this);
}

void BaseButton::bind(Node& control, bool& held, bool* click) {
    // The flags are captured by address and must outlive the connection; static members do.
    control.touched.connect(*this, [&held, click](const TouchEvent& event) {
        if (event.touch.phase == TouchPhase::Ended)
            held = false;
        // Other phases never set the flag again, so one cleared by reset stays clear until a new
        // touch begins.
        if (event.touch.phase != TouchPhase::Began)
            return;
        held = true;
        if (click)
            *click = true;
    });
}

Ptr<Button> BaseButton::addButton(Container& parent, std::string_view prefix, Point at) {
    auto button = parent.add<Button>(firstFrame(*assets().atlas("button"), prefix));
    button->name = std::string(prefix) + "btn";
    button->moveTo(at);
    return button;
}

void resetPads() {
    if (auto* pad = DirectionButton::existing())
        pad->reset();
    if (auto* pad = AttackButton::existing())
        pad->reset();
}

void placePads() {
    DirectionButton::getInstance().moveTo({6.45 * Consts::screenScale, Consts::viewHeight() - 170});
    AttackButton::getInstance().moveTo({Consts::viewWidth() - 392, Consts::viewHeight() - 340});
}

} // namespace iron
