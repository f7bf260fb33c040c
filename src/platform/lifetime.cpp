/*
 * Holds dropped objects until the frame's end.
 */
#include "platform/lifetime.h"

#include <vector>

namespace iron {
namespace {

struct Dropped {
    std::vector<Ptr<const void>> objects;
};

} // namespace

void keepUntilFrameEnd(Ptr<const void> object) {
    if (object) {
        lastingState<Dropped>().objects.push_back(std::move(object));
    }
}

void releaseDroppedObjects() {
    // A destructor may drop more.
    for (auto& objects = lastingState<Dropped>().objects; !objects.empty();) {
        // Empties the shared list before destroying anything, so destructors add to a fresh one
        // for the next round.
        std::exchange(objects, {}).clear();
    }
}

} // namespace iron
