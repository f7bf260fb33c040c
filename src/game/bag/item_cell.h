#pragma once

#include "platform/display.h"

#include <functional>

namespace iron {

class BaseGoods;

/// A cell of a grid: its frame, an item's icon, and a stack's count and gem level. The icon is named after
/// the item.
class ItemCell final : public Container {
public:
    static constexpr double kSize = 80;

    /// An empty cell without an item.
    explicit ItemCell(const BaseGoods* item = nullptr);

    /// For a cell on a page: unlike `tapped`, it forgives a finger that slid a little, but not a swipe.
    void onPageTap(std::function<void()> call);

private:
    double pressX_ = 0;
};

/// Adds an item's icon, scaled so that its longer side is `size`.
Ptr<Image> addIcon(Container& parent, const BaseGoods& item, Point centre, double size);

struct FrameOptions {
    static constexpr const char* kPlain = "kuang0000";

    std::string name;
    Point centre;
    double size = ItemCell::kSize;
    std::string texture = kPlain;
    const BaseGoods* item = nullptr;
    std::string hint;
};

/// Adds a frame with an item's icon in it, or with a hint while there is none. The group takes the taps.
Ptr<Container> addFrame(Container& parent, const FrameOptions& options, std::function<void()> onTap = {});

} // namespace iron
