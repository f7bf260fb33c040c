#include "platform/touch.h"

#include "platform/node.h"

namespace iron {

Point Touch::location(const Node& space) const {
    return space.globalToLocal(global);
}

bool Touch::isOn(const Node& node) const {
    const Ptr<Node> start = target.lock();
    return start && start->isWithin(node);
}

std::vector<Touch> TouchEvent::getTouches(const Node& node, std::optional<TouchPhase> phase) const {
    std::vector<Touch> result = touches;
    std::erase_if(result,
                  [&](const Touch& each) { return !each.isOn(node) || (phase && each.phase != *phase); });
    return result;
}

std::optional<Touch> TouchEvent::getTouch(const Node& node, std::optional<TouchPhase> phase) const {
    const std::vector<Touch> all = getTouches(node, phase);
    return all.empty() ? std::nullopt : std::optional(all.front());
}

} // namespace iron
