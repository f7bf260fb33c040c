#include "platform/residents.h"

#include <SDL.h>

#include <algorithm>

namespace iron {
namespace {

constexpr std::size_t kStreamedBudget = 32 << 20;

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
    ++drawing_;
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
