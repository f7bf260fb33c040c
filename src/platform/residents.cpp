#include "platform/residents.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace iron {
namespace {

constexpr std::size_t kStreamedBudget = 32 << 20;
/// A screen unpacks its pictures while it loads, so that its first drawing need not wait. Those that have not
/// shown after this many drawings belong to a popup or a place that may never open, and unpack again if it
/// does.
constexpr std::int64_t kUnshownDrawings = 240;
/// A picture that has not shown for this long belongs to a screen that was left behind, such as the title or
/// the choice of hero; it unpacks again should that screen come back.
constexpr std::int64_t kForgottenDrawings = 1800;
constexpr std::int64_t kForgettingEvery = 60;

} // namespace

SDL_Texture* Residents::use(Bitmap& bitmap, const Upload& upload) {
    touch(bitmap);
    if (!bitmap.gpu_) {
        bitmap.gpu_ = upload(bitmap);
    }
    if (const Ptr<Bitmap> next = bitmap.nextPage.lock()) {
        if (!next->gpu_ && !next->coming_.valid()) {
            next->coming_ = std::async(std::launch::async, next->source_);
        }
        touch(*next);
    }
    return bitmap.gpu_;
}

void Residents::touch(Bitmap& bitmap) {
    if (std::exchange(bitmap.lastUse_, drawing_) < 0) {
        bitmaps_.insert(&bitmap);
        streamedBytes_ += bitmap.streamed ? bitmap.byteCount() : 0;
    }
}

void Residents::endDrawing() {
    const auto age = [this](const Bitmap* bitmap) {
        return bitmap->streamed ? drawing_ - bitmap->lastUse_ : 0;
    };
    while (streamedBytes_ > kStreamedBudget) {
        Bitmap* oldest = std::ranges::max(bitmaps_, {}, age);
        if (age(oldest) == 0) {
            break;
        }
        evict(*oldest);
    }
    if (drawing_ % kForgettingEvery == 0) {
        std::vector<Bitmap*> forgotten;
        for (Bitmap* bitmap : bitmaps_) {
            if (drawing_ - bitmap->lastUse_ > kForgottenDrawings) {
                forgotten.push_back(bitmap);
            }
        }
        for (Bitmap* bitmap : forgotten) {
            evict(*bitmap);
        }
    }
    dropUnshownPixels();
    ++drawing_;
}

void Residents::unpackedAhead(Bitmap& bitmap) {
    const std::scoped_lock lock(aheadLock_);
    ahead_.try_emplace(&bitmap, -1);
}

void Residents::forget(Bitmap& bitmap) {
    if (bitmap.lastUse_ >= 0) {
        evict(bitmap);
    }
    const std::scoped_lock lock(aheadLock_);
    ahead_.erase(&bitmap);
}

void Residents::dropUnshownPixels() {
    const std::scoped_lock lock(aheadLock_);
    for (auto entry = ahead_.begin(); entry != ahead_.end();) {
        auto& [bitmap, since] = *entry;
        if (since < 0) {
            since = drawing_;
        }
        if (bitmap->pixels_.empty() || drawing_ - since >= kUnshownDrawings) {
            Pixels{}.swap(bitmap->pixels_);
            entry = ahead_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void Residents::evict(Bitmap& bitmap) {
    if (std::exchange(bitmap.lastUse_, -1) < 0) {
        return;
    }
    if (bitmap.gpu_) {
        SDL_DestroyTexture(std::exchange(bitmap.gpu_, nullptr));
    }
    bitmap.coming_ = {};
    bitmaps_.erase(&bitmap);
    streamedBytes_ -= bitmap.streamed ? bitmap.byteCount() : 0;
}

void Residents::evictAll() {
    while (!bitmaps_.empty()) {
        evict(**bitmaps_.begin());
    }
}

} // namespace iron
