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
    Ptr<Quad> bar_;
};

/// A button that is hit only within the circle inside it.
class RoundButton : public Button {
public:
    using Button::Button;

    Node* hitTest(Point local) override;
};

class GameUtility {
public:
    /// True with a chance of so many per cent.
    static bool getRandomNumber(double percent);
};

} // namespace iron
