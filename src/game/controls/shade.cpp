#include "game/controls/shade.h"

#include "platform/asset_manager.h"
#include "platform/image.h"

namespace iron {

Shade::Shade() {
    const auto disc = assets().texture("DsdTextur");
    const double stripHeight = disc->height() / kStrips;
    for (int i = 0; i < kStrips; ++i) {
        const double top = (kStrips - 1 - i) * stripHeight;
        const auto strip = add<Image>(disc->region({0, top, disc->width(), stripHeight}));
        strip->name = "shade" + std::to_string(i);
        strip->y = top;
        strip->alpha = 0.6;
    }
}

void Shade::setCleared(int strips) {
    cleared_ = strips;
    for (int i = 0; i < numChildren(); ++i)
        children()[i]->visible = i >= strips;
}

} // namespace iron
