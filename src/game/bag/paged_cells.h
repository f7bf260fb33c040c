#pragma once

#include "platform/display.h"

#include <functional>

namespace iron {

class BaseGoods;

/// Three pages of item cells for a `Myscroll`, each three rows high.
struct PagedCells {
    static constexpr int kPages = 3;
    static constexpr int kRows = 3;
    static constexpr double kStep = 110;

    int columns = 1;

    /// The part of a page that the scroller shows.
    [[nodiscard]] Size view() const;
    /// Replaces the content by the cells, with as many of the items as there is room for.
    void fill(Container& content, const std::vector<Ptr<BaseGoods>>& items,
              const std::function<void(const Ptr<BaseGoods>&)>& onTap) const;
};

} // namespace iron
