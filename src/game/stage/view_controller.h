#pragma once

#include "platform/display.h"
#include "tinderbox/tb_entity.h"

#include <array>

namespace iron {

class BaseWorld;

/// The sign beside the attack pad that the way ahead is open. It shows for three seconds.
class GoMark final : public TBEntity {
public:
    void added() override;
    void update() override;
    void removed() override { removeChildren(true); }

private:
    int timer_ = 0;
};

/// The camera of a stage. It scrolls by moving the world, and moves the HUD and the pads back by as much. A
/// stage is cut into five screens; the camera halts within each until that screen's wave is beaten.
class ViewController {
public:
    static constexpr int kScreens = 5;

    /// For the current world, whose `levelIndex` must be set. It must not outlive that world.
    ViewController();

    /// Scrolls a world back to its start, with the HUD and the pads at their home positions.
    static void rewind(BaseWorld& world);

    /// The lock point that the camera will halt at next, from 0.
    [[nodiscard]] int stopNum() const { return static_cast<int>(stopNum_); }
    /// The screen that the view is on, from 1.
    [[nodiscard]] int getCurrentScreen() const;
    [[nodiscard]] bool isLockPoint() const;
    /// Whether it may not follow the hero back from here.
    [[nodiscard]] bool isLockPointLeft() const;

    /// One frame, after the entities have moved.
    void moveScreen();
    /// Moves the view to the right, whatever the locks say.
    void scrollBy(double distance);

private:
    /// Distances of scroll by screen; a lock point is where the right edge of a view 1024 wide halts.
    struct Locks {
        std::array<double, kScreens> left;
        std::array<double, kScreens> right;
        std::array<double, kScreens> point;
    };

    static Locks locksFor(int levelIndex);
    [[nodiscard]] double scroll() const;
    void watchWave(int screen);
    void advance();
    void followLeft(int screen, double heroOnScreen);

    BaseWorld& world_;
    Locks locks_;
    std::size_t stopNum_ = 0;
    int furthestScreen_ = 0;
    bool waveHasBegun_ = false; ///< An enemy has been alive since the last go-ahead.
    bool mayAdvance_ = false;
    Ptr<GoMark> goMark_ = make<GoMark>();
};

} // namespace iron
