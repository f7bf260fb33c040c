#pragma once

#include "platform/bitmap.h"

#include <deque>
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
    /// so do pictures unseen for a long while and pixels unpacked ahead for a drawing that never came. Pixels
    /// put off while a screen loaded start to unpack as room is made.
    void endDrawing();
    void evict(Bitmap& bitmap);
    void evictAll();
    /// From any thread, while a screen loads: true when the pixels may be unpacked now, and then they count
    /// as unpacked ahead at once. Otherwise they unpack on another thread after a drawing that leaves room.
    bool mayUnpackAhead(const Ptr<Bitmap>& bitmap);
    /// From any thread: the pixels were unpacked before anything asked to draw them.
    void unpackedAhead(Bitmap& bitmap);
    /// The bitmap is going.
    void forget(Bitmap& bitmap);

private:
    void touch(Bitmap& bitmap);
    void dropUnshownPixels();
    void unpackDeferred();
    void stopAhead(std::map<Bitmap*, std::int64_t>::iterator entry);

    std::set<Bitmap*> bitmaps_;
    std::size_t streamedBytes_ = 0;
    std::int64_t drawing_ = 0;
    std::mutex aheadLock_;
    /// When each was unpacked, in drawings: kNotYetDrawn until a drawing has passed, kUnpacking while a
    /// loader thread is at work on it.
    std::map<Bitmap*, std::int64_t> ahead_;
    std::size_t aheadBytes_ = 0;
    std::deque<std::weak_ptr<Bitmap>> deferred_; ///< In the order in which the screen asked for them.
};

} // namespace iron
