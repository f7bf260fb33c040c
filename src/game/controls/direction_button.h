#pragma once

#include "game/controls/base_button.h"
#include "platform/singleton.h"

namespace iron {

/// The pad at the lower left: a joystick or two arrow buttons. It lives for the whole run.
class DirectionButton final : public BaseButton, public Singleton<DirectionButton> {
public:
    /// Its height in both modes. Every stage's ground is raised by a share of it.
    static constexpr double kHeight = 450;

    /// Builds the pad; later calls do nothing.
    void init();
    /// True shows the joystick, false the arrow buttons.
    void setUserSlider(bool joystick);
    void reset() override;

private:
    void buildJoystick();
    void onStickTouched(const TouchEvent& event);
    void track(const TouchEvent& event);
    void release();

    Ptr<Container> buttonSprite_;
    Ptr<Container> sliderSprite_;
    Ptr<Image> knob_;
    Owner tracking_;       ///< Listens to the whole screen while a finger holds the stick.
    bool isHeave_ = false; ///< The knob's present deflection has had its click.
};

} // namespace iron
