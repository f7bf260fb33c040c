#pragma once

#include "tinderbox/tb_entity.h"

namespace iron {

/// Invisible ground (entity type "WALL"). Its x and y are its top left corner.
class GroundBlock final : public TBEntity {
public:
    explicit GroundBlock(const Rect& area) : size_(area.width, area.height) {
        type = "WALL";
        touchable = false;
        moveTo({area.x, area.y});
    }

    [[nodiscard]] Rect boundsUnder(const Matrix& matrix) const override {
        return matrix.apply(Rect{0, 0, size_.width, size_.height});
    }

private:
    Size size_;
};

} // namespace iron
