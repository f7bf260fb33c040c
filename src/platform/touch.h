#pragma once

#include "platform/geometry.h"

#include <memory>
#include <vector>

namespace iron {

class Node;

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger, or the mouse while its button is down.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point global;               ///< Screen pixels.
    std::weak_ptr<Node> target; ///< Where it began, for its whole life.
    bool scrolled = false;      ///< It has dragged a list, so its release is no tap.
    /// The target and the parents that it had then. They hear of the touch's loss even if it has left them.
    std::vector<std::weak_ptr<Node>> path;

    Point location(const Node& space) const;
};

/// One touch has changed. The event reaches its target and then the target's parents.
struct TouchEvent {
    Touch touch;
    std::vector<Touch> touches; ///< All current touches, oldest first; the others are stationary.
};

} // namespace iron
