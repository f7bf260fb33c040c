/*
 * Converts a touch's screen position into a given node's coordinates.
 */
#include "platform/touch.h"

#include "platform/node.h"

namespace iron {

Point Touch::location(const Node& space) const {
    return space.globalToLocal(global);
}

} // namespace iron
