#pragma once

#include "platform/animation_clock.h"
#include "platform/node.h"
#include "platform/texture.h"

namespace iron {

/// A rectangle of one colour.
class Quad : public Node {
public:
    Quad(double width, double height, Color fill = 0xFFFFFF) : color(fill), size_(width, height) {}

    Color color; ///< An image is multiplied by it.

    Rect boundsUnder(const Matrix& matrix) const override;
    void draw(Painter& painter, const Matrix& toScreen, double opacity) override;

protected:
    Size size_;
};

/// The borders of a picture that keep their size when it is stretched.
struct Slices {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

class Image : public Quad {
public:
    /// A null texture logs an error and shows the placeholder.
    explicit Image(Ptr<Texture> texture);
    /// The loaded texture of that name.
    explicit Image(std::string_view textureName);

    const Ptr<Texture>& texture() const { return texture_; }
    /// The image keeps its size and draws the new texture into it; `readjustSize` takes the texture's.
    void setTexture(Ptr<Texture> texture);
    void setTexture(std::string_view textureName);
    void readjustSize();
    void setSlices(const Slices& slices) { slices_ = slices; }

    void dispose() override;
    void draw(Painter& painter, const Matrix& toScreen, double opacity) override;

private:
    void drawSliced(Painter& painter, const Matrix& toScreen, double opacity) const;

    Ptr<Texture> texture_;
    std::optional<Slices> slices_;
};

/// A row of pictures. It advances only while it plays and is on the animation clock.
class Clip : public Image, public Animatable {
public:
    /// Starts playing at frame 0, off the clock. No frames log an error and show the placeholder.
    explicit Clip(Textures frames, double framesPerSecond = 12);

    double fps;
    bool loop = true;
    /// The last frame has had its time; a looping clip reports every round.
    Signal<> completed;

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return frame_; }
    /// Out of range, it takes the nearest frame.
    void setCurrentFrame(int frame);
    /// A clip that does not loop has shown its last frame for its full time, and stays on it.
    bool isComplete() const { return !loop && finished_; }
    bool isPlaying() const { return playing_ && !isComplete(); }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    /// Pauses and rewinds.
    void stop();
    /// Rewinds, plays and joins the animation clock.
    void start();
    /// Stops and leaves the animation clock.
    void halt();

    void advanceFrame() override;
    /// Leaves the animation clock too.
    void dispose() override;

private:
    void show(int frame);

    Textures frames_;
    int frame_ = 0;
    double progress_ = 0; ///< Towards the next frame, in thirtieths of one.
    bool playing_ = true;
    bool finished_ = false;
};

} // namespace iron
