#pragma once

#include "platform/display.h"

namespace iron {

class BaseGoods;

/// A cell of a grid: its frame, an item's icon, and a stack's count or a piece's stars. It is named after
/// its item while it holds one; listen to `tapped`.
class ItemCell final : public Container {
public:
    static constexpr double kSize = 80;

    /// An empty cell without an item.
    explicit ItemCell(const BaseGoods* item = nullptr);
};

} // namespace iron
