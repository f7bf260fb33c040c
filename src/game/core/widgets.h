#pragma once

#include "platform/display.h"

namespace iron {

class ProgressBar : public Container {
public:
    ProgressBar(int width, int height);

    double ratio() const { return bar_->scaleX; }
    /// Kept between 0 and 1.
    void setRatio(double value);

private:
    Ptr<Container> bar_;
};

/// A button that is hit only within the circle inside it.
class RoundButton : public Button {
public:
    using Button::Button;

    Node* hitTest(Point local) override;
};

/// Calls `onTap` when a touch on a row of a list ends, unless it has travelled far enough up or down to be a
/// drag.
void onRowTap(Node& row, std::function<void()> onTap);

class GameUtility {
public:
    /// True with a chance of so many per cent.
    static bool getRandomNumber(double percent);
};

} // namespace iron
