/*
 * Turns fills, pictures and characters into textured rectangles, gathers them in runs that share
 * an SDL texture, and sends each run as one call. `begin` clears the window and starts the clip
 * stack; a draw drops what lies outside the clip, gets its texture from `Residents` or the
 * `GlyphSheet`, and hands the rectangle to `Batch::add`; `end` flushes. Because rectangles wait,
 * anything that alters the clip, rewrites the sheet or evicts textures at the end of a frame comes
 * after a flush.
 */
#include "platform/painter.h"

#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/residents.h"

#include <SDL.h>
#include <fmt/format.h>

#include <array>
#include <span>
#include <tuple>

namespace iron {
namespace {

// Larger characters are rendered at this size and stretched.
constexpr int kLargestGlyph = 192;
// Edges are rounded to quarter pixels, so nearly equal ones share a cached glyph.
constexpr int kEdgeSteps = 4; // Per pixel.

// The result is source + destination * (1 - source alpha). The source is not multiplied by its
// alpha here, since its colours already carry it.
SDL_BlendMode premultipliedBlending() {
    constexpr auto kRest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kRest, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      kRest, SDL_BLENDOPERATION_ADD);
}

// Divides the colours by alpha for plain blending: 64 at alpha 128 becomes 127. Fully transparent
// pixels are left alone, which avoids dividing by zero.
void undoPremultiplying(Pixels& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3 && pixels[i + 3] > 0; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>(pixels[channel] * 255 / pixels[i + 3]);
        }
    }
}

// Halves go up, so 2.5 gives 3 and -2.5 gives -2, unlike `std::round`.
int nearest(double value) {
    return toInt(std::floor(value + 0.5));
}

} // namespace

/// The rectangles waiting to be drawn. Each goes in with the last run from its picture when nothing drawn
/// since that run covers it, so a frame takes one call per picture wherever pictures do not overlap.
struct Painter::Batch {
    /// Rectangles from one picture, drawn in one call.
    struct Run {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Rect> covered; ///< In pixels, with a pixel around each for smoothing.
        // The union of `covered`, a cheap first test in `runFor`. It is stale while `covered` is
        // empty, so `add` then replaces it instead of extending it.
        Rect bounds;
    };

    /// Runs are searched back this far for one to join, which keeps a crowded frame cheap.
    static constexpr std::size_t kRunsSearched = 48;

    // SDL returns zero only if the renderer supports the blend mode. Texture blending, uploaded
    // pixels and tints all follow this one answer and must agree.
    explicit Batch(SDL_Renderer* target)
        : renderer(target), premultiplied(SDL_SetRenderDrawBlendMode(target, premultipliedBlending()) == 0) {}

    SDL_Renderer* renderer;
    /// Premultiplied pictures have no dark fringe when scaled. Only the software renderer cannot blend them.
    bool premultiplied;
    std::vector<Run> runs; ///< Kept with their storage from frame to frame; the first `used` are waiting.
    std::size_t used = 0;
    int calls = 0;

    SDL_Texture* createTexture(int width, int height) const {
        SDL_Texture* made =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_SetTextureBlendMode(made, premultiplied ? premultipliedBlending() : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        return made;
    }

    // Takes its own copy of the pixels because it may rewrite them in place. Rows must be tightly
    // packed, four bytes a pixel.
    void write(SDL_Texture* target, const SDL_Rect& area, Pixels pixels) const {
        if (!premultiplied) {
            undoPremultiplying(pixels);
        }
        SDL_UpdateTexture(target, &area, pixels.data(), area.w * 4);
    }

    SDL_Texture* upload(Bitmap& bitmap) const {
        Pixels pixels = bitmap.takePixels();
        SDL_Texture* made = pixels.empty() ? nullptr : createTexture(bitmap.width(), bitmap.height());
        if (made) {
            write(made, {0, 0, bitmap.width(), bitmap.height()}, std::move(pixels));
        } else {
            logError(fmt::format("a picture of {} x {} cannot be drawn: {}", bitmap.width(), bitmap.height(),
                                 SDL_GetError()));
            // `Residents` keeps the texture returned here, so a one-pixel picture saves trying the
            // failed upload again at every draw.
            made = createTexture(1, 1);
            write(made, {0, 0, 1, 1}, Texture::placeholder()->bitmap().takePixels());
        }
        return made;
    }

    /// `source` is in fractions of the picture.
    void add(SDL_Texture* picture, const Rect& source, const Rect& place, const Matrix& toScreen, Tint tint) {
        // Premultiplied tints carry the opacity in their colours too: 0xFF8000 at opacity 0.5
        // gives 128, 64, 0 with alpha 128. Otherwise only alpha carries it.
        const auto channel = [&](int shift) {
            return static_cast<Uint8>(
                nearest((tint.color >> shift & 0xFF) * (premultiplied ? tint.opacity : 1)));
        };
        const SDL_Color color{channel(16), channel(8), channel(0),
                              static_cast<Uint8>(nearest(255 * tint.opacity))};
        std::array<SDL_Vertex, 4> corners{};
        double left = INFINITY;
        double top = INFINITY;
        double right = -INFINITY;
        double bottom = -INFINITY;
        for (int i = 0; i < 4; ++i) {
            const int row = i / 2;
            const Point corner{static_cast<double>(i % 2), static_cast<double>(row)};
            const Point at =
                toScreen.apply(Point{place.x + corner.x * place.width, place.y + corner.y * place.height});
            const Point from{source.x + corner.x * source.width, source.y + corner.y * source.height};
            // SDL rejects geometry with texture coordinates outside 0 to 1, and rounding could
            // push one just past the edge.
            corners.at(i) = {{static_cast<float>(at.x), static_cast<float>(at.y)},
                             color,
                             {std::clamp(static_cast<float>(from.x), 0.F, 1.F),
                              std::clamp(static_cast<float>(from.y), 0.F, 1.F)}};
            left = std::min(left, at.x);
            top = std::min(top, at.y);
            right = std::max(right, at.x);
            bottom = std::max(bottom, at.y);
        }
        const Rect covered{left - 1, top - 1, right - left + 2, bottom - top + 2};
        Run& run = runFor(picture, covered);
        const int first = static_cast<int>(run.vertices.size());
        run.vertices.insert(run.vertices.end(), corners.begin(), corners.end());
        // The corners run top left, top right, bottom left, bottom right before the transform; the
        // two triangles share the middle pair.
        run.indices.insert(run.indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
        run.bounds = run.covered.empty() ? covered : run.bounds.united(covered);
        run.covered.push_back(covered);
    }

    void flush() {
        for (Run& run : std::span(runs).first(used)) {
            SDL_RenderGeometry(renderer, run.texture, run.vertices.data(),
                               static_cast<int>(run.vertices.size()), run.indices.data(),
                               static_cast<int>(run.indices.size()));
            ++calls;
            run.vertices.clear();
            run.indices.clear();
            run.covered.clear();
        }
        used = 0;
    }

private:
    /// The last run from `picture`, unless something drawn after it lies under `covered`.
    Run& runFor(SDL_Texture* picture, const Rect& covered) {
        const std::size_t searched = std::min(used, kRunsSearched);
        // Joining an earlier run draws the rectangle before all later runs, so none of those may
        // touch it. For pictures A, B, A, the second A joins the first if it is clear of B, and
        // otherwise starts a third run.
        for (std::size_t back = 1; back <= searched; ++back) {
            Run& run = runs[used - back];
            if (run.texture == picture) {
                return run;
            }
            if (run.bounds.intersects(covered) && std::ranges::any_of(run.covered, [&](const Rect& each) {
                    return each.intersects(covered);
                })) {
                break;
            }
        }
        if (used == runs.size()) {
            runs.emplace_back();
        }
        // `flush` has emptied any run reused here, so only its texture needs setting.
        Run& fresh = runs[used++];
        fresh.texture = picture;
        return fresh;
    }
};

/// One picture that holds a white spot for plain colours and every character drawn lately, in rows.
class Painter::GlyphSheet {
public:
    struct Glyph {
        Rect source; ///< In fractions of the sheet.
        Rect place;  ///< In pixels from the pen.
    };

    explicit GlyphSheet(Batch& batch) : batch_(batch), texture_(batch.createTexture(kSide, kSide)) {
        clear();
    }
    ~GlyphSheet() { SDL_DestroyTexture(texture_); }

    SDL_Texture* texture() const { return texture_; }
    // The spot fills pixels 1 to 3 each way inside its border, so 2.5 is the centre of the middle
    // one. With no width or height, all four corners sample that point.
    static Rect white() { return {2.5 / kSide, 2.5 / kSide, 0, 0}; }

    Glyph find(char32_t code, int pixelSize, int edgeSteps) {
        const std::tuple key{code, pixelSize, edgeSteps};
        if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
            return found->second;
        }
        // `store` may clear `glyphs_`, so the entry is made only after it returns.
        const Glyph glyph = store(Font::render(code, pixelSize, static_cast<double>(edgeSteps) / kEdgeSteps));
        return glyphs_[key] = glyph;
    }

private:
    static constexpr int kSide = 2048;

    // Flushes first, as waiting rectangles still point at the old characters. The white spot then
    // goes in at the origin, where `white` expects it; this calls `store` again, but a 5 x 5 cell
    // fits an empty sheet.
    void clear() {
        batch_.flush();
        glyphs_.clear();
        pen_ = {0, 0};
        rowHeight_ = 0;
        store({.width = 3, .height = 3, .coverage = std::vector<std::uint8_t>(9, 255)});
    }

    /// With a clear border, so that smoothing never picks up a neighbour.
    Glyph store(const GlyphMask& mask) {
        const int width = mask.width + 2;
        const int height = mask.height + 2;
        if (pen_.x + width > kSide) {
            // The next row starts below the tallest cell of this one.
            pen_ = {0, pen_.y + std::exchange(rowHeight_, 0)};
        }
        if (pen_.y + height > kSide) {
            clear();
        }
        Pixels pixels(std::size_t{4} * width * height);
        for (int y = 0; y < mask.height; ++y) {
            for (int x = 0; x < mask.width; ++x) {
                // Coverage goes into all four channels, which makes premultiplied white that a
                // tint can colour. Mask pixel (0, 0) of a cell 5 wide lands at pixel 6, past the
                // border.
                std::fill_n(&pixels[std::size_t{4} * ((y + 1) * width + x + 1)], 4,
                            mask.coverage[y * mask.width + x]);
            }
        }
        batch_.write(texture_, {pen_.x, pen_.y, width, height}, std::move(pixels));
        const Rect source =
            Matrix{.a = 1.0 / kSide, .d = 1.0 / kSide}.apply(Rect{pen_.x, pen_.y, width, height});
        pen_.x += width;
        rowHeight_ = std::max(rowHeight_, height);
        // The border is part of both rectangles, hence the shift by one pixel.
        return {source, {mask.left - 1, mask.top - 1, width, height}};
    }

    Batch& batch_;
    SDL_Texture* texture_;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
    SDL_Point pen_{};
    int rowHeight_ = 0;
};

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer), batch_(std::make_unique<Batch>(renderer)),
      glyphs_(std::make_unique<GlyphSheet>(*batch_)) {}

// `Residents` is shared and outlives the painter, so its textures are released here, while the
// renderer must still exist.
Painter::~Painter() {
    Residents::get().evictAll();
}

void Painter::begin(const Rect& area) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    batch_->calls = 0;
    clips_ = {area};
    applyClip();
}

// The flush has to come first: `endDrawing` may destroy textures that waiting runs use.
void Painter::end() {
    batch_->flush();
    Residents::get().endDrawing();
}

int Painter::drawCalls() const {
    return batch_->calls;
}

// Call it between frames, when no run is waiting: eviction destroys the textures that such a run
// would name, and building the new sheet flushes.
void Painter::reset() {
    Residents::get().evictAll();
    glyphs_ = std::make_unique<GlyphSheet>(*batch_);
}

bool Painter::shows(const Rect& onScreen) const {
    return onScreen.intersects(clips_.back());
}

// Intersecting with the current clip means a nested one can never show more than its parent. Each
// push needs its own `popClip`.
void Painter::pushClip(const Rect& onScreen) {
    clips_.push_back(onScreen.intersection(clips_.back()));
    applyClip();
}

// The entry from `begin` must stay, because `shows` and `applyClip` read the last one.
void Painter::popClip() {
    clips_.pop_back();
    applyClip();
}

// Waiting rectangles were added under the previous clip and must be drawn before it changes.
void Painter::applyClip() {
    batch_->flush();
    const Rect& clip = clips_.back();
    const SDL_Rect pixels{nearest(clip.x), nearest(clip.y), nearest(clip.width), nearest(clip.height)};
    SDL_RenderSetClipRect(renderer_, &pixels);
}

void Painter::fill(const Rect& place, const Matrix& toScreen, Tint tint) {
    if (shows(toScreen.apply(place))) {
        batch_->add(glyphs_->texture(), GlyphSheet::white(), place, toScreen, tint);
    }
}

void Painter::draw(const Texture& texture, const Rect& place, const Matrix& toScreen, Tint tint) {
    // A weapon may reach out of its figure's frame, so the painted area is drawn whole.
    const Rect painted = texture.paintedArea();
    // Maps design units to `place`: with a texture 100 wide placed at x 10 and 50 wide, a painted
    // area starting at -20 lands at 0.
    const Matrix stretch{place.width / texture.width(),   0,       0,
                         place.height / texture.height(), place.x, place.y};
    draw(texture, painted, painted, stretch.then(toScreen), tint);
}

void Painter::draw(const Texture& texture, const Rect& part, const Rect& place, const Matrix& toScreen,
                   Tint tint) {
    const Rect painted = texture.paintedArea();
    const Rect kept = part.intersection(painted);
    if (kept.empty()) {
        return;
    }
    const double stretchX = place.width / part.width;
    const double stretchY = place.height / part.height;
    // Trims the target in step with the part: if 100 units go over 50 and paint covers 20 to 80,
    // the target starts 10 in and is 30 wide.
    const Rect target{place.x + (kept.x - part.x) * stretchX, place.y + (kept.y - part.y) * stretchY,
                      kept.width * stretchX, kept.height * stretchY};
    // Tested before `Residents::use`, so a picture out of sight is neither uploaded nor marked as
    // used.
    if (!shows(toScreen.apply(target))) {
        return;
    }
    Bitmap& bitmap = texture.bitmap();
    SDL_Texture* picture =
        Residents::get().use(bitmap, [this](Bitmap& absent) { return batch_->upload(absent); });
    const double density = texture.density();
    // Design units become bitmap pixels, then fractions: pixels from 100, 10 units into the
    // painted area at density 2, in a bitmap 1000 wide, give 0.12.
    const Rect source{(texture.pixels().x + (kept.x - painted.x) * density) / bitmap.width(),
                      (texture.pixels().y + (kept.y - painted.y) * density) / bitmap.height(),
                      kept.width * density / bitmap.width(), kept.height * density / bitmap.height()};
    batch_->add(picture, source, target, toScreen, tint);
}

void Painter::drawGlyph(char32_t code, double size, double edge, Point baseline, const Matrix& toScreen,
                        Tint tint) {
    // A roomy box around the pen, tested before the glyph is known so that hidden text renders
    // nothing.
    if (!shows(toScreen.apply(Rect{baseline.x - size, baseline.y - 2 * size, 3 * size, 3 * size}))) {
        return;
    }
    const double wanted = size * std::hypot(toScreen.c, toScreen.d);
    const int pixelSize = std::clamp(nearest(wanted), 1, kLargestGlyph);
    // The edge is scaled with the character: size 20 rendered at 40 pixels turns an edge of 1 into
    // 2 pixels, or 8 steps.
    const auto [source, place] =
        glyphs_->find(code, pixelSize, nearest(edge / size * pixelSize * kEdgeSteps));

    // Only then can the glyph's pixels be copied one to one. Other glyphs are scaled from rendered
    // pixels back to `size` first, so size 300 rendered at 192 is stretched by 1.5625.
    const bool upright = toScreen.b == 0 && toScreen.c == 0 && toScreen.a > 0 &&
                         std::abs(toScreen.a - toScreen.d) < 1e-6 && wanted < kLargestGlyph;
    const Point pen = toScreen.apply(baseline);
    // Upright text lands on whole pixels, which keeps it sharp.
    const Matrix placed =
        upright ? Matrix{.tx = std::round(pen.x), .ty = std::round(pen.y)}
                : Matrix{size / pixelSize, 0, 0, size / pixelSize, baseline.x, baseline.y}.then(toScreen);
    batch_->add(glyphs_->texture(), source, place, placed, tint);
}

} // namespace iron
