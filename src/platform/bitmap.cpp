#include "platform/bitmap.h"

#include "platform/painter.h"

#include <SDL_image.h>

#include <string_view>

namespace iron {
namespace {

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::uint32_t kLargestSide = 8192;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

void premultiply(Pixels& pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        if (const unsigned alpha = pixel[3]; alpha != 255) {
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
            }
        }
    }
}

} // namespace

Ptr<Bitmap> Bitmap::fromPng(std::string bytes) {
    // The library's own start-up is not safe on several threads at once.
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG);
    const std::string_view view = bytes;
    if (view.size() < kPngStart.size() + 8 || !view.starts_with(kPngStart)) {
        return nullptr;
    }
    const std::uint32_t width = bigEndian(view.substr(kPngStart.size()));
    const std::uint32_t height = bigEndian(view.substr(kPngStart.size() + 4));
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) {
        return nullptr;
    }
    auto bitmap = make<Bitmap>(static_cast<int>(width), static_cast<int>(height));
    bitmap->png_ = std::move(bytes);
    return bitmap;
}

Ptr<Bitmap> Bitmap::fromPixels(int width, int height, Pixels pixels) {
    auto bitmap = make<Bitmap>(width, height);
    bitmap->pixels_ = std::move(pixels);
    return bitmap;
}

Bitmap::~Bitmap() {
    if (gpu_) {
        Painter::unload(*this);
    }
}

bool Bitmap::unpack() {
    if (!pixels_.empty()) {
        return true;
    }
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SDL_RWops* stream = SDL_RWFromConstMem(png_.data(), static_cast<int>(png_.size()));
    Surface surface{IMG_LoadPNG_RW(stream), SDL_FreeSurface};
    SDL_RWclose(stream);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w != width_ || surface->h != height_) {
        return false;
    }
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    pixels_.assign(first, first + std::size_t{4} * width_ * height_);
    premultiply(pixels_);
    return true;
}

Pixels Bitmap::takePixels() {
    unpack();
    return png_.empty() ? pixels_ : std::exchange(pixels_, {});
}

} // namespace iron
