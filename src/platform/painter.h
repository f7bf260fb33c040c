#pragma once

#include "platform/node.h"
#include "platform/texture.h"

struct SDL_Renderer;

namespace iron {

struct Tint {
    Color color = 0xFFFFFF;
    double opacity = 1;
};

/// Draws rectangles on the GPU. Each picture takes one call for the rectangles of it that nothing drawn in
/// between covers; text and plain colours share a picture.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();

    /// Clears the window. Only `area` of it, in pixels, is drawn on.
    void begin(const Rect& area);
    void end();
    /// Of the last frame.
    int drawCalls() const;
    /// The GPU has lost every picture: each is sent again when next drawn.
    void reset();

    bool shows(const Rect& onScreen) const;
    void pushClip(const Rect& onScreen);
    void popClip();

    void fill(const Rect& place, const Matrix& toScreen, Tint tint);
    void draw(const Texture& texture, const Rect& place, const Matrix& toScreen, Tint tint);
    /// Stretches `part` of the texture, in its design units, over `place`.
    void draw(const Texture& texture, const Rect& part, const Rect& place, const Matrix& toScreen, Tint tint);
    /// A character of the text font grown by `edge`, rendered for the pixels that it will cover.
    void drawGlyph(char32_t code, double size, double edge, Point baseline, const Matrix& toScreen,
                   Tint tint);

private:
    class GlyphSheet;
    struct Batch;

    void applyClip();

    SDL_Renderer* renderer_;
    std::unique_ptr<Batch> batch_;
    std::unique_ptr<GlyphSheet> glyphs_;
    std::vector<Rect> clips_;
};

} // namespace iron
