#pragma once

#include "platform/display.h"

namespace iron {

/// The HUD's row of buttons to the other screens, with the gold and the revives below it. It unfolds from
/// its right edge, and folds up again by itself.
class Drawer final : public Container {
public:
    Drawer();

    Ptr<TextField> gold;
    Ptr<TextField> revives;

    /// Closes it when it is fully open, and opens it otherwise.
    void toggle();
    void update();
    /// Leaves it as far open as it is.
    void stopMoving() { step_ = 0; }
    /// Shrinks it, never grows it, so that open it is no wider than that: on a narrow screen it would
    /// otherwise cover the end of the hero's bars.
    void fitWithin(double width);

private:
    Ptr<TextField> addCount(const std::string& caption, double left, double top);

    double openScale_ = 1;
    double step_ = 0;               ///< Of its horizontal scale, in a frame.
    std::optional<int> framesOpen_; ///< Since the tap that opened it, until it closes.
};

} // namespace iron
