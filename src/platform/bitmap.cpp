/*
 * Makes bitmaps that know their size at once but decode their pixels later. The factories check
 * the PNG header and wrap the rest in a source function, which unpack or takePixels calls through
 * takeSource. The source can be called again, so pixels given away can be had once more. Decoding
 * ends in premultiplied RGBA bytes, while fromPixels expects its input in that form already.
 */
#include "platform/bitmap.h"

#include "platform/files.h"
#include "platform/residents.h"

#include <SDL_image.h>

#include <fstream>
#include <string_view>

namespace iron {
namespace {

// The length is given because the text contains zero bytes, where a plain conversion would end it.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::size_t kHeaderSize = kPngStart.size() + 8;
constexpr std::uint32_t kLargestSide = 8192;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) {
        // Without the cast a signed char of 0x80 or more would spread its sign over the higher
        // bits. Bytes 0, 0, 2, 128 give 640.
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

void premultiply(Pixels& pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        if (const unsigned alpha = pixel[3]; alpha != 255) {
            for (int channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255,
                // which is 100.
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
            }
        }
    }
}

Pixels decode(std::string_view png, int width, int height) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    if (!stream) {
        return {};
    }
    Surface surface{IMG_LoadPNG_RW(stream), SDL_FreeSurface};
    // The loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(stream);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // The file may have changed since its header was read, and the copy below relies on the
    // promised size.
    if (!surface || surface->w != width || surface->h != height) {
        return {};
    }
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    Pixels pixels(first, first + std::size_t{4} * width * height);
    premultiply(pixels);
    return pixels;
}

/// `read` gives the whole of the image whose first bytes are `header`.
Ptr<Bitmap> fromHeader(std::string_view header, std::function<std::string()> read) {
    // The library's own start-up is not safe on several threads at once.
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG);
    if (header.size() < kHeaderSize || !header.starts_with(kPngStart)) {
        return nullptr;
    }
    const std::uint32_t width = bigEndian(header.substr(kPngStart.size()));
    const std::uint32_t height = bigEndian(header.substr(kPngStart.size() + 4));
    // Checked while still unsigned, so a huge value cannot turn negative in the casts below.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) {
        return nullptr;
    }
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    return make<Bitmap>(w, h, [read = std::move(read), w, h] { return decode(read(), w, h); });
}

} // namespace

Ptr<Bitmap> Bitmap::fromPng(std::string bytes) {
    const std::string header = bytes.substr(0, kHeaderSize);
    return fromHeader(header, [bytes = std::move(bytes)] { return bytes; });
}

Ptr<Bitmap> Bitmap::fromFile(const std::filesystem::path& png) {
    // A missing or short file leaves zeros here, which fail the check of the start or of the size.
    std::string header(kHeaderSize, '\0');
    std::ifstream(png, std::ios::binary).read(header.data(), kHeaderSize);
    return fromHeader(header, [png] { return readFile(png).value_or(""); });
}

Ptr<Bitmap> Bitmap::fromPixels(int width, int height, Pixels pixels) {
    return make<Bitmap>(width, height, [pixels = std::move(pixels)] { return pixels; });
}

Bitmap::~Bitmap() {
    Residents::get().forget(*this);
}

bool Bitmap::unpack() {
    if (pixels_.empty()) {
        pixels_ = takeSource();
        if (!pixels_.empty()) {
            Residents::get().unpackedAhead(*this);
        }
    }
    return !pixels_.empty();
}

Pixels Bitmap::takePixels() {
    // Pixels unpacked ahead are moved out, leaving none behind, so a later call goes back to the
    // source.
    return pixels_.empty() ? takeSource() : std::exchange(pixels_, {});
}

Pixels Bitmap::takeSource() {
    // Getting the future's result waits for it and makes the future invalid, so the call after
    // that uses source_.
    return coming_.valid() ? coming_.get() : source_();
}

} // namespace iron
