/*
 * Lays item cells out in three pages side by side, filling one page before the next, and sizes the
 * window through which one page is seen.
 */
#include "game/bag/paged_cells.h"

#include "game/bag/item_cell.h"
#include "game/core/myscroll.h"
#include "platform/ui.h"

#include <fmt/format.h>

namespace iron {

Size PagedCells::view() const {
    // The gap after the last column and row is left out.
    return {columns * kStep - Myscroll::kPageGap, kRows * kStep - Myscroll::kPageGap};
}

void PagedCells::fill(Container& content, const std::vector<Ptr<BaseGoods>>& items,
                      const std::function<void(const Ptr<BaseGoods>&)>& onTap) const {
    content.removeChildren(true);
    const int perPage = columns * kRows;
    for (int place = 0; place < kPages * perPage; ++place) {
        // With 4 columns a page holds 12 cells, so place 13 is index 1 on page 1, whose left edge
        // is at 440.
        const int pageIndex = place / perPage;
        const ui::Grid page{
            .at = {pageIndex * columns * kStep, 0}, .columns = columns, .step = {kStep, kStep}};
        const auto item = place < std::ssize(items) ? items[place] : nullptr;
        const auto cell = content.add<ItemCell>(item.get());
        cell->name = fmt::format("kuang{}", place);
        cell->setScale((kStep - Myscroll::kPageGap) / ItemCell::kSize);
        cell->moveTo(page.cell(place % perPage));
        if (item) {
            cell->onPageTap([onTap, item] { onTap(item); });
        }
    }
}

} // namespace iron
