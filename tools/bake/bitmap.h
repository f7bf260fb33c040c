#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace iron::bake {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    PixelRect united(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// Pixels as cairo keeps them: 0xAARRGGBB, premultiplied, row by row.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height);

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const std::uint32_t& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest rectangle that holds all that is painted.
    PixelRect paintedBounds() const;
    Bitmap cropped(const PixelRect& area) const;
    /// Replaces the pixels under `other`, which must fit.
    void paste(const Bitmap& other, int x, int y);
    bool operator==(const Bitmap&) const = default;
};

/// The painted part of a picture, and where it lies in the whole.
struct Sprite {
    Bitmap bitmap;
    int x = 0, y = 0, fullWidth = 0, fullHeight = 0;

    static Sprite trimmed(const Bitmap& whole);
    PixelRect painted() const { return {x, y, bitmap.width, bitmap.height}; }
    Bitmap whole() const;
};

/// Draws a plain SVG document whose units are pixels.
Bitmap renderSvg(std::string_view svg, int width, int height);

/// A PNG file with straight alpha.
std::string encodePng(const Bitmap& bitmap);

} // namespace iron::bake
