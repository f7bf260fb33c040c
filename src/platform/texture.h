#pragma once

#include "platform/geometry.h"
#include "platform/lifetime.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace iron {

class Bitmap;

/// A rectangle of a picture, shared by everything that shows it. Its size is in design units: pixels
/// divided by the picture's density.
class Texture {
public:
    /// Null unless the bytes are a whole PNG image.
    static Ptr<Texture> decode(std::string_view bytes, double density = 1);
    static Ptr<Texture> whole(Ptr<Bitmap> bitmap, double density, std::string name = {});
    /// What stands in for a picture that is missing: magenta, so that nobody overlooks it.
    static Ptr<Texture> placeholder();

    /// `pixels` of the bitmap, lying in a frame of `frame`'s size with their corner at `frame`'s x and y.
    Texture(Ptr<Bitmap> bitmap, double density, const Rect& pixels, const Rect& frame, std::string name = {});

    double width() const { return frame_.width / density_; }
    double height() const { return frame_.height / density_; }
    double density() const { return density_; }
    const std::string& name() const { return name_; }

    /// The part of this texture under `area`, in design units from its top left corner.
    Ptr<Texture> region(const Rect& area, std::string name = {}) const;
    /// The same, with `area` in pixels.
    Ptr<Texture> pixelRegion(const Rect& area, std::string name = {}) const;

    Bitmap& bitmap() const { return *bitmap_; }
    const Ptr<Bitmap>& sharedBitmap() const { return bitmap_; }
    const Rect& pixels() const { return pixels_; }
    /// Where the stored pixels lie within the texture, in design units; the rest was trimmed as transparent.
    Rect paintedArea() const;

private:
    Ptr<Bitmap> bitmap_;
    double density_;
    Rect pixels_;
    Rect frame_;
    std::string name_;
};

using Textures = std::vector<Ptr<Texture>>;
using TexturesByName = std::map<std::string, Ptr<Texture>, std::less<>>;

class TextureAtlas {
public:
    TextureAtlas(std::string name, TexturesByName textures);

    Point offset; ///< Where the frames belong relative to their owner, for the atlases that say so.

    const std::string& name() const { return name_; }
    /// Null when there is none of that name.
    Ptr<Texture> getTexture(std::string_view name) const;
    /// A texture that must be there: if it is not, logs an error and gives the placeholder.
    Ptr<Texture> texture(std::string_view name) const;
    /// All whose names begin with `prefix`, in name order.
    Textures getTextures(std::string_view prefix = {}) const;
    const TexturesByName& all() const { return textures_; }

private:
    std::string name_;
    TexturesByName textures_;
};

} // namespace iron
