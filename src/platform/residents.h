#pragma once

#include "platform/bitmap.h"

#include <set>

namespace iron {

/// The pictures that are on the GPU, or on their way there.
class Residents {
public:
    using Upload = std::function<SDL_Texture*(Bitmap&)>;

    static Residents& get() { return lastingState<Residents>(); }

    /// The picture on the GPU, sent by `upload` if it is not there yet. The next page starts to unpack.
    SDL_Texture* use(Bitmap& bitmap, const Upload& upload);
    /// After a drawing: streamed pages beyond their share of memory go, those unseen for longest first.
    void endDrawing();
    void evict(Bitmap& bitmap);
    void evictAll();

private:
    void touch(Bitmap& bitmap);

    std::set<Bitmap*> bitmaps_;
    std::size_t streamedBytes_ = 0;
    std::int64_t drawing_ = 0;
};

} // namespace iron
