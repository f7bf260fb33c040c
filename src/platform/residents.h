#pragma once

#include "platform/bitmap.h"

#include <map>
#include <mutex>
#include <set>

namespace iron {

/// The pictures that are on the GPU, or on their way there.
class Residents {
public:
    using Upload = std::function<SDL_Texture*(Bitmap&)>;

    static Residents& get() { return lastingState<Residents>(); }

    /// The picture on the GPU, sent by `upload` if it is not there yet. The next page starts to unpack.
    SDL_Texture* use(Bitmap& bitmap, const Upload& upload);
    /// After a drawing: streamed pages beyond their share of memory go, those unseen for longest first, and
    /// so do pictures unseen for a long while and pixels unpacked ahead for a drawing that never came.
    void endDrawing();
    void evict(Bitmap& bitmap);
    void evictAll();
    /// From any thread: the pixels were unpacked before anything asked to draw them.
    void unpackedAhead(Bitmap& bitmap);
    /// The bitmap is going.
    void forget(Bitmap& bitmap);

private:
    void touch(Bitmap& bitmap);
    void dropUnshownPixels();

    std::set<Bitmap*> bitmaps_;
    std::size_t streamedBytes_ = 0;
    std::int64_t drawing_ = 0;
    std::mutex aheadLock_;
    std::map<Bitmap*, std::int64_t> ahead_; ///< When each was unpacked, in drawings; below 0 if not yet seen.
};

} // namespace iron
