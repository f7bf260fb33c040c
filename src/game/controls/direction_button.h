#pragma once

#include "game/controls/base_button.h"
#include "platform/singleton.h"

namespace iron {

/// The pad at the lower left: a joystick or two arrow buttons. It lives for the whole run.
class DirectionButton final : public BaseButton, public Singleton<DirectionButton> {
public:
    /// Builds the pad; later calls do nothing.
    void init();
    /// True shows the joystick, false the arrow buttons.
    void setUserSlider(bool joystick);
    void reset() override;
};

} // namespace iron
