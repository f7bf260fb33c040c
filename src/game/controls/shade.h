#pragma once

#include "platform/node.h"

namespace iron {

/// A dark disc over a skill's face that clears strip by strip from the bottom. What it still covers
/// cannot be pressed.
class Shade final : public Container {
public:
    static constexpr int kStrips = 30;

    Shade();
    /// Forgets the picture that all shades are cut from.
    static void releaseDisc();

    [[nodiscard]] int cleared() const { return cleared_; }
    void setCleared(int strips);

private:
    int cleared_ = 0;
};

} // namespace iron
