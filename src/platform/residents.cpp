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
/// A screen that loads is drawn over the last one, whose pictures stay on the GPU until it goes: unpacking
/// all of a stage's pictures meanwhile would hold both places in memory at once. Beyond this share, the rest
/// unpack on other threads as the first pictures reach the GPU, well before the stage's later foes show.
constexpr std::size_t kAheadBudget = 8 << 20;
constexpr std::int64_t kNotYetDrawn = -1;
constexpr std::int64_t kUnpacking = -2;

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

bool Residents::mayUnpackAhead(const Ptr<Bitmap>& bitmap) {
    const std::scoped_lock lock(aheadLock_);
    if (aheadBytes_ > 0 && aheadBytes_ + bitmap->byteCount() > kAheadBudget) {
        deferred_.push_back(bitmap);
        return false;
    }
    if (ahead_.try_emplace(bitmap.get(), kUnpacking).second) {
        aheadBytes_ += bitmap->byteCount();
    }
    return true;
}

void Residents::unpackedAhead(Bitmap& bitmap) {
    const std::scoped_lock lock(aheadLock_);
    const auto [entry, added] = ahead_.try_emplace(&bitmap, kNotYetDrawn);
    entry->second = kNotYetDrawn;
    aheadBytes_ += added ? bitmap.byteCount() : 0;
}

void Residents::forget(Bitmap& bitmap) {
    if (bitmap.lastUse_ >= 0) {
        evict(bitmap);
    }
    const std::scoped_lock lock(aheadLock_);
    if (const auto entry = ahead_.find(&bitmap); entry != ahead_.end()) {
        stopAhead(entry);
    }
}

void Residents::stopAhead(std::map<Bitmap*, std::int64_t>::iterator entry) {
    aheadBytes_ -= entry->first->byteCount();
    ahead_.erase(entry);
}

void Residents::dropUnshownPixels() {
    const std::scoped_lock lock(aheadLock_);
    for (auto entry = ahead_.begin(); entry != ahead_.end();) {
        auto& [bitmap, since] = *entry;
        if (since == kUnpacking) {
            ++entry;
            continue;
        }
        if (since == kNotYetDrawn) {
            since = drawing_;
        }
        const bool taken = bitmap->pixels_.empty() && !bitmap->coming_.valid();
        if (taken || drawing_ - since >= kUnshownDrawings) {
            Pixels{}.swap(bitmap->pixels_);
            bitmap->coming_ = {};
            stopAhead(entry++);
        } else {
            ++entry;
        }
    }
    unpackDeferred();
}

void Residents::unpackDeferred() {
    while (!deferred_.empty()) {
        const Ptr<Bitmap> bitmap = deferred_.front().lock();
        if (bitmap && aheadBytes_ > 0 && aheadBytes_ + bitmap->byteCount() > kAheadBudget) {
            return;
        }
        deferred_.pop_front();
        if (!bitmap || bitmap->gpu_ || !bitmap->pixels_.empty() || bitmap->coming_.valid() ||
            ahead_.contains(bitmap.get())) {
            continue;
        }
        bitmap->coming_ = std::async(std::launch::async, bitmap->source_);
        ahead_.emplace(bitmap.get(), kNotYetDrawn);
        aheadBytes_ += bitmap->byteCount();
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
