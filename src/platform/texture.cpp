/*
 * Cuts textures out of shared bitmaps and looks them up by name. A texture made from a region
 * keeps the same bitmap and only narrows the rectangles, so no pixels are copied. The stored
 * rectangle says which bitmap pixels to show, and the frame says how large the texture counts as
 * and where those pixels lie in it. Both are in pixels; dividing by the density gives design
 * units.
 */
#include "platform/texture.h"

#include "platform/bitmap.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace iron {

Ptr<Texture> Texture::decode(std::string_view bytes, double density) {
    auto bitmap = Bitmap::fromPng(std::string(bytes));
    return bitmap && bitmap->unpack() ? whole(std::move(bitmap), density) : nullptr;
}

Ptr<Texture> Texture::whole(Ptr<Bitmap> bitmap, double density, std::string name) {
    // Measured first, because the next line moves the bitmap away.
    const Rect all{0, 0, bitmap->width(), bitmap->height()};
    return make<Texture>(std::move(bitmap), density, all, all, std::move(name));
}

Ptr<Texture> Texture::placeholder() {
    constexpr double kSide = 64;
    // One pixel at a density of 1/64 measures 64 by 64 design units.
    static const auto magenta = whole(Bitmap::fromPixels(1, 1, {255, 0, 255, 255}), 1 / kSide, "missing");
    return magenta;
}

Texture::Texture(Ptr<Bitmap> bitmap, double density, const Rect& pixels, const Rect& frame, std::string name)
    : bitmap_(std::move(bitmap)), density_(density), pixels_(pixels), frame_(frame), name_(std::move(name)) {}

Ptr<Texture> Texture::region(const Rect& area, std::string name) const {
    return pixelRegion(Matrix{.a = density_, .d = density_}.apply(area), std::move(name));
}

Ptr<Texture> Texture::pixelRegion(const Rect& area, std::string name) const {
    const Rect kept = area.intersection({frame_.x, frame_.y, pixels_.width, pixels_.height});
    if (name.empty()) {
        name = name_;
    }
    // Stored pixels 10x10 at (100, 50), lying at (4, 4) in their frame, cut by the area {0, 0, 8,
    // 8}: kept is {4, 4, 4, 4}, so the new pixels are {100, 50, 4, 4} in a frame of {4, 4, 8, 8}.
    return make<Texture>(
        bitmap_, density_,
        Rect{pixels_.x + kept.x - frame_.x, pixels_.y + kept.y - frame_.y, kept.width, kept.height},
        Rect{kept.x - area.x, kept.y - area.y, area.width, area.height}, std::move(name));
}

Rect Texture::paintedArea() const {
    return {frame_.x / density_, frame_.y / density_, pixels_.width / density_, pixels_.height / density_};
}

TextureAtlas::TextureAtlas(std::string name, TexturesByName textures)
    : name_(std::move(name)), textures_(std::move(textures)) {}

Ptr<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

Ptr<Texture> TextureAtlas::texture(std::string_view name) const {
    if (auto found = getTexture(name)) {
        return found;
    }
    logError(fmt::format("the atlas \"{}\" has no picture \"{}\"", name_, name));
    return Texture::placeholder();
}

Textures TextureAtlas::getTextures(std::string_view prefix) const {
    Textures result;
    // The map is sorted, so names with the prefix form one run.
    for (auto at = textures_.lower_bound(prefix); at != textures_.end() && at->first.starts_with(prefix);
         ++at) {
        result.push_back(at->second);
    }
    return result;
}

} // namespace iron
