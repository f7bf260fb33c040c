/*
 * Draws one soft-edged disc, keeps it in the shared texture dictionary and cuts it into strips for
 * each shade. setCleared then only switches strips on and off, so changing a gauge draws no new
 * picture.
 */
#include "game/controls/shade.h"

#include "game/assets/texture_manage.h"
#include "platform/bitmap.h"
#include "platform/image.h"
#include "platform/numbers.h"

namespace iron {
namespace {

constexpr const char* kDiscName = "DsdTextur";
constexpr double kStripAlpha = 0.6;

/// Black, 90 units across, with a soft rim.
Ptr<Texture> drawDisc() {
    constexpr int kDensity = 2;
    constexpr int kSide = 90 * kDensity;
    constexpr double kRadius = kSide / 2.0;
    Pixels pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Distance inside the rim, taken at the pixel's centre. Alpha rises across one pixel:
            // 0 at a depth of -0.5, about half at 0 and full at 0.5.
            const double depth = kRadius - std::hypot(x + 0.5 - kRadius, y + 0.5 - kRadius);
            const auto alpha = static_cast<std::uint8_t>(toInt(255 * std::clamp(depth + 0.5, 0.0, 1.0)));
            pixels.insert(pixels.end(), {0, 0, 0, alpha});
        }
    }
    return Texture::whole(Bitmap::fromPixels(kSide, kSide, std::move(pixels)), kDensity, kDiscName);
}

} // namespace

Shade::Shade() {
    if (!TextureManage::dic.contains(kDiscName))
        TextureManage::setTexture(drawDisc(), kDiscName);
    const Ptr<Texture> disc = TextureManage::dic.at(kDiscName);
    const double stripHeight = disc->height() / kStrips;
    for (int i = 0; i < kStrips; ++i) {
        // Strip 0 is the lowest: with strips 3 units high its top is at 87, and strip 29 has its
        // top at 0.
        const double top = (kStrips - 1 - i) * stripHeight;
        const auto strip = add<Image>(disc->region({0, top, disc->width(), stripHeight}));
        strip->name = "shade" + std::to_string(i);
        strip->y = top;
        strip->alpha = kStripAlpha;
    }
}

void Shade::releaseDisc() {
    TextureManage::disposeTexture(kDiscName);
}

void Shade::setCleared(int strips) {
    cleared_ = strips;
    // A count of 30 or more hides the whole disc, and 0 shows all of it.
    for (int i = 0; i < numChildren(); ++i)
        children()[i]->visible = i >= strips;
}

} // namespace iron
