#pragma once

#include "platform/lifetime.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Texture;

namespace iron {

/// Red, green, blue and alpha bytes, row by row, with the colours multiplied by the alpha.
using Pixels = std::vector<std::uint8_t>;

/// A whole picture file. It stays packed in memory, so that it can be put on the GPU again after a reset.
class Bitmap {
public:
    /// Null unless the bytes begin like a PNG image of a size that can be drawn.
    static Ptr<Bitmap> fromPng(std::string bytes);
    static Ptr<Bitmap> fromPixels(int width, int height, Pixels pixels);

    Bitmap(int width, int height) : width_(width), height_(height) {}
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    /// Does the slow work ahead of the first drawing, on any thread. False for a damaged file.
    bool unpack();
    /// Unpacks the picture and keeps no copy. Empty for a damaged file.
    Pixels takePixels();

private:
    friend class Painter;

    int width_;
    int height_;
    std::string png_;
    Pixels pixels_;
    SDL_Texture* gpu_ = nullptr;
};

} // namespace iron
