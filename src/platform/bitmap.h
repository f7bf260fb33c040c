#pragma once

#include "platform/lifetime.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

struct SDL_Texture;

namespace iron {

/// Red, green, blue and alpha bytes, row by row, with the colours multiplied by the alpha.
using Pixels = std::vector<std::uint8_t>;

/// A whole picture. It remembers where it came from, so that it can be put on the GPU again.
class Bitmap {
public:
    /// Null unless it begins like a PNG image of a size that can be drawn.
    static Ptr<Bitmap> fromPng(std::string bytes);
    static Ptr<Bitmap> fromFile(const std::filesystem::path& png);
    static Ptr<Bitmap> fromPixels(int width, int height, Pixels pixels);

    /// `source` gives the pixels, on any thread; none for a damaged file.
    Bitmap(int width, int height, std::function<Pixels()> source)
        : width_(width), height_(height), source_(std::move(source)) {}
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    /// A few frames of a large animation. All of a stage's animations would not fit in memory at once, so
    /// such a page is unpacked shortly before it shows, and gives way to others when it has not shown lately.
    bool streamed = false;
    std::weak_ptr<Bitmap> nextPage; ///< Of the same animation.

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t byteCount() const { return std::size_t{4} * width_ * height_; }

    /// Does the slow work ahead of the first drawing, on the caller's thread. False for a damaged file.
    bool unpack();
    /// Unpacks the picture and keeps no copy. Empty for a damaged file.
    Pixels takePixels();

private:
    friend class Residents;

    Pixels takeSource();

    int width_;
    int height_;
    std::function<Pixels()> source_;
    Pixels pixels_;
    std::future<Pixels> coming_;
    SDL_Texture* gpu_ = nullptr;
    std::int64_t lastUse_ = -1; ///< In drawings; below 0 while it is no resident.
};

} // namespace iron
