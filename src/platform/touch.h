#pragma once

#include "platform/geometry.h"

#include <memory>
#include <optional>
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

    Point location(const Node& space) const;
    /// Whether it began on `node` or on something inside it.
    bool isOn(const Node& node) const;
};

/// One touch has changed. The event reaches its target and then the target's parents.
struct TouchEvent {
    Touch touch;
    std::vector<Touch> touches; ///< All current touches, oldest first; the others are stationary.

    /// The touches that began on `node` or inside it, in one phase if that is given.
    std::vector<Touch> getTouches(const Node& node, std::optional<TouchPhase> phase = {}) const;
    /// The oldest of those.
    std::optional<Touch> getTouch(const Node& node, std::optional<TouchPhase> phase = {}) const;
};

} // namespace iron
