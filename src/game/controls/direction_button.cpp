/*
 * Turns a joystick or a pair of arrows into the flags for walking and running. init builds both
 * controls, which write the same flags, and setUserSlider only picks the visible one. A touch that
 * begins on the stick connects track to the whole stage; track then moves the knob and derives the
 * flags until release cuts the connection.
 */
#include "game/controls/direction_button.h"

#include "game/controls/button_data.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "platform/stage.h"
#include "platform/ui.h"

#include <algorithm>

namespace iron {
namespace {

constexpr Point kKnobRest{110, 30};
constexpr Rect kKnobRange{10, -80, 210, 220};
constexpr double kWalkBeyond = 10; ///< From the knob's rest, to either side.
constexpr double kRunBeyond = 60;

/// The right half of the screen belongs to the action pad.
bool isOnLeftHalf(const Touch& touch) {
    return touch.global.x <= Stage::get().screenSize.width / 2;
}

} // namespace

void DirectionButton::init() {
    if (knob_)
        return;
    buttonSprite_ = add<Container>();
    bind(*addButton(*buttonSprite_, "left", {0, -50}), ButtonData::isLeftDown, &ButtonData::isLeftClick);
    bind(*addButton(*buttonSprite_, "right", {250, -50}), ButtonData::isRightDown, &ButtonData::isRightClick);
    buildJoystick();
    // The choice of control is stored with the hero, so he must be set before the first call.
    setUserSlider(Consts::hero->data.isyaogan);
    placePads();
}

void DirectionButton::buildJoystick() {
    sliderSprite_ = add<Container>();
    sliderSprite_->moveTo({50, -30});
    ui::picture(*sliderSprite_,
                {.texture = "controlBack0000", .at = {10, -70}, .size = {200, 200}, .name = "back"});

    // An invisible square, wider than the knob's range, so that a touch beside the knob also takes
    // hold of the stick.
    const auto touchArea = sliderSprite_->add<Quad>(kHeight, kHeight);
    touchArea->name = "touchquad";
    touchArea->moveTo({-120, -258});
    touchArea->alpha = 0;

    knob_ = sliderSprite_->add<Image>("controlCenter0000");
    knob_->name = "center";
    knob_->centrePivot();
    knob_->setScale(0.62);
    knob_->moveTo(kKnobRest);

    sliderSprite_->touched.connect(*this, [this](const TouchEvent& event) { onStickTouched(event); });
}

void DirectionButton::setUserSlider(bool joystick) {
    // Before init there is nothing to switch, and init reads the hero's setting itself.
    if (!knob_)
        return;
    sliderSprite_->visible = joystick;
    buttonSprite_->visible = !joystick;
}

void DirectionButton::onStickTouched(const TouchEvent& event) {
    if (event.touch.phase == TouchPhase::Began && isOnLeftHalf(event.touch)) {
        Stage::get().touched.connect(tracking_, [this](const TouchEvent& any) { track(any); });
        // Applies the first touch at once, so the knob goes to the finger before it has moved.
        track(event);
    } else if (event.touch.phase == TouchPhase::Ended) {
        const bool anotherFingerHolds = std::ranges::any_of(event.touches, [](const Touch& touch) {
            return touch.phase != TouchPhase::Ended && isOnLeftHalf(touch);
        });
        // A finger lifted on the left half lets go at once. One that was lifted on the right lets
        // go only if no other finger is still down on the left.
        if (isOnLeftHalf(event.touch) || !anotherFingerHolds)
            release();
    }
}

void DirectionButton::track(const TouchEvent& event) {
    const auto finger = std::ranges::find_if(event.touches, isOnLeftHalf);
    if (finger == event.touches.end())
        return;
    const Point at = finger->location(*sliderSprite_);
    knob_->moveTo({std::clamp(at.x, kKnobRange.x, kKnobRange.right()),
                   std::clamp(at.y, kKnobRange.y, kKnobRange.bottom())});

    // Measured after clamping. A knob at x 115 is 5 off its rest and does nothing, at 125 it is 15
    // off and walks right, at 175 it is 65 off and runs.
    const double deflection = knob_->x - kKnobRest.x;
    ButtonData::isLeftDown = deflection < -kWalkBeyond;
    ButtonData::isRightDown = deflection > kWalkBeyond;
    ButtonData::isSliderRun = std::abs(deflection) > kRunBeyond;

    const bool deflected = ButtonData::isLeftDown || ButtonData::isRightDown;
    // One click for each push: offsets of 5, 12 and 30 in turn give a single right click, at 12.
    // The knob must be seen within 10 of its rest before another can come.
    if (deflected && !isHeave_)
        (ButtonData::isLeftDown ? ButtonData::isLeftClick : ButtonData::isRightClick) = true;
    isHeave_ = deflected;
}

void DirectionButton::release() {
    // Left connected, later touches on the stage would go on moving the knob.
    tracking_.cancelCallbacks();
    knob_->moveTo(kKnobRest);
    ButtonData::isSliderRun = ButtonData::isLeftDown = ButtonData::isRightDown = false;
}

void DirectionButton::reset() {
    if (!knob_)
        return;
    // A plain release leaves pending clicks for the hero to act on; a reset discards them too.
    ButtonData::isLeftClick = ButtonData::isRightClick = false;
    release();
}

} // namespace iron
