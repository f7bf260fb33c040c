/*
 * Measures and rasterises single characters with SDL_ttf. Two faces of the same font file live in
 * lasting state: one stays at a fixed size, so advances do not depend on the resolution, and the
 * other is resized to whatever `render` asks for. A rendered surface is cut down to its painted
 * pixels by `trimmed` and, when an edge is wanted, widened by `grown`. Without a readable font,
 * `advance` answers 1 and `render` an empty mask.
 */
#include "platform/font.h"

#include "platform/lifetime.h"
#include "platform/log.h"
#include "platform/numbers.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace iron {
namespace {

constexpr int kMeasuringSize = 200;

struct Faces {
    TTF_Font* measuring = open();
    TTF_Font* drawing = open();
    // The size that the drawing face has now, so that `render` resizes it only on a change.
    int drawingSize = kMeasuringSize;
    std::unordered_map<char32_t, double> advances;

    static TTF_Font* open() {
        TTF_Font* face = TTF_Init() == 0 ? TTF_OpenFont(IRON_OATH_FONT, kMeasuringSize) : nullptr;
        if (face) {
            TTF_SetFontHinting(face, TTF_HINTING_NONE);
        }
        return face;
    }
};

Faces& faces() {
    return lastingState<Faces>();
}

/// The painted part of a rendered line, whose pen stands at (`penX`, `baseline`).
GlyphMask trimmed(const SDL_Surface& surface, int penX, int baseline) {
    // Blended surfaces hold 32-bit pixels with alpha in the top byte. The pitch counts bytes, so
    // the row is found before the cast.
    const auto alphaAt = [&](int x, int y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    // The box starts inside out. If nothing is painted it stays so, the sizes below become 0 and
    // the copying loops do not run.
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) > 0) {
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = y + 1;
            }
        }
    }
    GlyphMask mask{left - penX, top - baseline, std::max(right - left, 0), std::max(bottom - top, 0)};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            mask.coverage.push_back(alphaAt(x, y));
        }
    }
    return mask;
}

/// Stamps a disc on every painted pixel; a pixel's own coverage tells where in it the true edge lies.
GlyphMask grown(const GlyphMask& mask, double radius) {
    const int reach = toInt(std::ceil(radius));
    GlyphMask result{mask.left - reach, mask.top - reach, mask.width + 2 * reach, mask.height + 2 * reach};
    result.coverage.resize(static_cast<std::size_t>(result.width) * result.height);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // With radius 2, a pixel at distance 1 gains 255 and is filled, while one at distance
            // 2 gains 0 and takes the source's own coverage, which keeps the outline smooth.
            const int bonus = toInt((radius - std::hypot(dx, dy)) * 255);
            for (int y = 0; y < mask.height; ++y) {
                const std::uint8_t* from = &mask.coverage[static_cast<std::size_t>(y) * mask.width];
                std::uint8_t* to = &result.coverage[(y + reach + dy) * result.width + reach + dx];
                for (int x = 0; x < mask.width; ++x) {
                    if (from[x] > 0) {
                        // The lower bound is what earlier stamps left, so overlapping discs keep
                        // the strongest coverage and a negative sum changes nothing.
                        to[x] = static_cast<std::uint8_t>(std::clamp<int>(from[x] + bonus, to[x], 255));
                    }
                }
            }
        }
    }
    return result;
}

} // namespace

bool Font::available() {
    return faces().measuring && faces().drawing;
}

double Font::advance(char32_t character) {
    // Each character is looked up once. A missing one is therefore logged only once, and the
    // fallback of 1.0 is remembered too.
    const auto [entry, isNew] = faces().advances.try_emplace(character, 1.0);
    if (isNew && available()) {
        if (!TTF_GlyphIsProvided32(faces().measuring, character)) {
            logError(fmt::format("the font has no character U+{:04X}", static_cast<unsigned>(character)));
        }
        int pixels = kMeasuringSize;
        TTF_GlyphMetrics32(faces().measuring, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<double>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

GlyphMask Font::render(char32_t character, int pixelSize, double edge) {
    if (!available()) {
        return {};
    }
    TTF_Font* face = faces().drawing;
    if (std::exchange(faces().drawingSize, pixelSize) != pixelSize) {
        TTF_SetFontSize(face, pixelSize);
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface};
    int minX = 0;
    int maxY = 0;
    if (!surface || TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr) != 0) {
        return {};
    }
    // A character that reaches left of the pen shifts the surface: a `minX` of -3 puts the pen at
    // column 3. One taller than the ascent lowers the baseline likewise.
    const GlyphMask mask = trimmed(*surface, std::max(-minX, 0), std::max(TTF_FontAscent(face), maxY));
    return edge > 0 && !mask.coverage.empty() ? grown(mask, edge) : mask;
}

} // namespace iron
