/*
 * Holds pictures as rows of 32-bit pixels without gaps, in cairo's layout: alpha in the top byte
 * and colours already multiplied by it. renderSvg can therefore draw straight into a bitmap, and
 * encodePng has to undo the multiplication. Sprites cut away the clear border and remember where
 * the rest belonged. Whatever the libraries refuse ends in a BakeError.
 */
#include "bake/bitmap.h"

#include "bake/files.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <memory>

namespace iron::bake {
namespace {

constexpr int kMaxSide = 32000; // cairo's limit

// Ties a C library's object to its release function. Owners are released in reverse order of
// creation, so the canvas goes before its surface.
template <typename T, typename Free>
auto owned(T* pointer, Free free) {
    return std::unique_ptr<T, Free>(pointer, free);
}

[[noreturn]] void fail(GError* error) {
    // The message is copied first, because freeing the error frees it too.
    const std::string reason = error ? error->message : "no reason given";
    if (error) {
        g_error_free(error);
    }
    throw BakeError("cannot draw it: " + reason);
}

} // namespace

PixelRect PixelRect::united(const PixelRect& other) const {
    // An empty rectangle must not count, or its corner at 0, 0 would stretch the result. Otherwise
    // {2, 3, 4, 1} and {5, 6, 2, 2} give {2, 3, 5, 5}.
    if (empty() || other.empty()) {
        return empty() ? other : *this;
    }
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Bitmap::Bitmap(int width, int height) : width(width), height(height) {
    // Checked before the cast below, which would turn a negative side into a huge size.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        throw BakeError(fmt::format("no picture can be {} by {} pixels", width, height));
    }
    pixels.resize(static_cast<std::size_t>(width) * height);
}

PixelRect Bitmap::paintedBounds() const {
    // Narrows each row from both ends. In a blank row left meets right and nothing is added, so a
    // blank picture gives an empty rectangle.
    PixelRect bounds;
    for (int y = 0; y < height; ++y) {
        int left = 0;
        int right = width;
        while (left < right && at(left, y) == 0) {
            ++left;
        }
        while (left < right && at(right - 1, y) == 0) {
            --right;
        }
        if (left < right) {
            bounds = bounds.united({left, y, right - left, 1});
        }
    }
    return bounds;
}

Bitmap Bitmap::cropped(const PixelRect& area) const {
    Bitmap part(area.width, area.height);
    // The area must lie inside the picture, as nothing is clipped. The width is tested because an
    // empty row has no first pixel to point at.
    for (int y = 0; y < area.height && area.width > 0; ++y) {
        std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
    }
    return part;
}

// Overwrites what is there, clear pixels included, instead of blending. The other picture must
// fit.
void Bitmap::paste(const Bitmap& other, int x, int y) {
    for (int row = 0; row < other.height && other.width > 0; ++row) {
        std::copy_n(&other.at(0, row), other.width, &at(x, y + row));
    }
}

// A blank picture becomes a bitmap without pixels but keeps its full size, so whole() can still
// restore it.
Sprite Sprite::trimmed(const Bitmap& whole) {
    const PixelRect painted = whole.paintedBounds();
    return {whole.cropped(painted), painted.x, painted.y, whole.width, whole.height};
}

Bitmap Sprite::whole() const {
    Bitmap full(fullWidth, fullHeight);
    full.paste(bitmap, x, y);
    return full;
}

Bitmap renderSvg(std::string_view svg, int width, int height) {
    Bitmap bitmap(width, height);
    GError* error = nullptr;
    // The stream reads the caller's text without copying it, so the text must last until the
    // handle is loaded.
    const auto stream =
        owned(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr), g_object_unref);
    const auto handle = owned(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    if (!handle) {
        fail(error);
    }
    // Draws directly into the bitmap's memory, with four bytes to a pixel and no gap between rows.
    const auto surface =
        owned(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                  CAIRO_FORMAT_ARGB32, width, height, width * 4),
              cairo_surface_destroy);
    const auto canvas = owned(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
        fail(error);
    }
    // Makes cairo finish any pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return bitmap;
}

std::string encodePng(const Bitmap& bitmap) {
    std::vector<png_byte> rgba(bitmap.pixels.size() * 4);
    auto out = rgba.begin();
    for (const std::uint32_t pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Divides the alpha back out, rounding to nearest: channel 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. Alpha 0 is left out because it cannot divide, and 255
            // because it changes nothing. The cap holds a channel larger than its alpha to one
            // byte.
            const std::uint32_t channel = pixel >> shift & 0xff;
            *out++ =
                alpha == 0 || alpha == 255 ? channel : std::min(255u, (channel * 255 + alpha / 2) / alpha);
        }
        *out++ = alpha;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound. Writing replaces it with the true size, to which the buffer is then
    // cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, rgba.data(), 0, nullptr)) {
        throw BakeError(fmt::format("cannot encode it: {}", image.message));
    }
    file.resize(size);
    return file;
}

} // namespace iron::bake
