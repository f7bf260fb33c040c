#pragma once

#include "bake/bitmap.h"
#include "bake/cache.h"

namespace iron::bake {

/// The largest texture that every graphics card takes.
inline constexpr int kMaxPageSide = 4096;

struct Placement {
    std::size_t page = 0;
    PixelRect area;
};

struct Packing {
    std::vector<Bitmap> pages;
    std::vector<Placement> places; ///< One for each sprite; equal sprites share theirs.
};

Packing pack(const std::vector<Sprite>& sprites, int maxSide = kMaxPageSide);

/// "name.png", or "name@1.5x.png" at another density than 1.
std::string pngPath(const std::string& stem, double density);

/// The pages of an atlas, each with its XML file: `stem`, then `stem~2` and so on. The offset is
/// where the frames' top left corner lies in the drawing's own units.
Outputs atlasFiles(const std::string& stem, double density, const std::vector<std::string>& names,
                   const std::vector<Sprite>& sprites, double offsetX = 0, double offsetY = 0);

} // namespace iron::bake
