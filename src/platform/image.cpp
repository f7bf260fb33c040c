/*
 * Draws plain rectangles, textures, sliced textures and frame animations. An image takes its
 * texture's size when built and later only through `readjustSize`, while a clip does so with each
 * frame it shows. A clip's time moves in `advanceFrame`, which adds up progress and passes each
 * due frame to `show`. Disposing drops the textures, which is why drawing and resizing check for
 * null.
 */
#include "platform/image.h"

#include "platform/asset_manager.h"
#include "platform/log.h"
#include "platform/painter.h"

#include <array>

namespace iron {
namespace {

Ptr<Texture> required(Ptr<Texture> texture) {
    if (!texture) {
        logError("an image has been given no picture");
        return Texture::placeholder();
    }
    return texture;
}

/// Where the three bands of a sliced picture begin and end along one axis.
std::array<double, 4> bands(double length, double first, double last) {
    // Borders too long for the length shrink in proportion: 30 and 30 on a length of 40 become 20
    // and 20, with an empty middle. The tiny minimum avoids dividing by zero when there are no
    // borders.
    const double squeeze = std::min(1.0, length / std::max(first + last, 1e-9));
    return {0, first * squeeze, length - last * squeeze, length};
}

} // namespace

Rect Quad::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, size_.width, size_.height});
}

void Quad::draw(Painter& painter, const Matrix& toScreen, double opacity) {
    painter.fill({0, 0, size_.width, size_.height}, toScreen, {color, opacity});
}

Image::Image(Ptr<Texture> texture) : Quad(0, 0), texture_(required(std::move(texture))) {
    readjustSize();
}

Image::Image(std::string_view textureName) : Image(assets().texture(textureName)) {}

void Image::setTexture(Ptr<Texture> texture) {
    texture_ = required(std::move(texture));
}

void Image::setTexture(std::string_view textureName) {
    texture_ = assets().texture(textureName);
}

void Image::readjustSize() {
    if (texture_) {
        size_ = {texture_->width(), texture_->height()};
    }
}

void Image::dispose() {
    texture_ = nullptr;
    Quad::dispose();
}

void Image::draw(Painter& painter, const Matrix& toScreen, double opacity) {
    if (!texture_) {
        return;
    }
    if (slices_) {
        drawSliced(painter, toScreen, opacity);
    } else {
        painter.draw(*texture_, {0, 0, size_.width, size_.height}, toScreen, {color, opacity});
    }
}

void Image::drawSliced(Painter& painter, const Matrix& toScreen, double opacity) const {
    const auto [left, top, right, bottom] = *slices_;
    const double stretchX = std::abs(scaleX);
    const double stretchY = std::abs(scaleY);
    const auto fromX = bands(texture_->width(), left, right);
    const auto fromY = bands(texture_->height(), top, bottom);
    // The matrix scales the borders again, so they are divided by the image's scale first: at
    // `scaleX` 2, a border of 10 is laid out as 5 and drawn as 10.
    const auto toX = bands(size_.width, left / stretchX, right / stretchX);
    const auto toY = bands(size_.height, top / stretchY, bottom / stretchY);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            painter.draw(*texture_, cell(fromX, fromY), cell(toX, toY), toScreen, {color, opacity});
        }
    }
}

Clip::Clip(Textures frames, double framesPerSecond)
    : Image(frames.empty() ? nullptr : frames.front()), fps(framesPerSecond), frames_(std::move(frames)) {
    if (frames_.empty()) {
        // The base has already put the placeholder in place. With it the row is never empty, and
        // clamping to the last frame stays valid.
        frames_.push_back(texture());
    }
}

void Clip::setCurrentFrame(int frame) {
    progress_ = 0;
    finished_ = false;
    show(std::clamp(frame, 0, numFrames() - 1));
}

void Clip::stop() {
    pause();
    setCurrentFrame(0);
}

void Clip::start() {
    setCurrentFrame(0);
    play();
    AnimationClock::add(*this);
}

void Clip::halt() {
    stop();
    AnimationClock::remove(*this);
}

void Clip::advanceFrame() {
    if (!isPlaying()) {
        return;
    }
    bool roundEnded = false;
    // If `kFramesPerSecond` is 30, a clip at 12 goes 12, 24, 36, then shows the next frame and
    // keeps 6. A faster clip may pass several frames in one call.
    for (progress_ += fps; progress_ >= kFramesPerSecond && !isComplete(); progress_ -= kFramesPerSecond) {
        const bool last = frame_ == numFrames() - 1;
        roundEnded |= last;
        finished_ = last && !loop;
        if (!finished_) {
            show(last ? 0 : frame_ + 1);
        }
    }
    // Sent after the loop, once a call even if several rounds ended, so a listener finds the clip
    // settled and may rewind it.
    if (roundEnded) {
        completed.emit();
    }
}

void Clip::dispose() {
    AnimationClock::remove(*this);
    completed.clear();
    // The count stays, since owners go on asking a released clip where it stands.
    std::ranges::fill(frames_, nullptr);
    Image::dispose();
}

void Clip::show(int frame) {
    frame_ = frame;
    // After disposal the frames are null: the number still moves, but no texture is set.
    if (frames_[frame]) {
        setTexture(frames_[frame]);
        readjustSize();
    }
}

} // namespace iron
