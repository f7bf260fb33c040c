#pragma once

#include "game/goods/goods_drop.h"

namespace iron {

/// The way out of a stage: it falls unseen once the boss is dead, and shows where it lands.
class EnterPointPanel final : public FallingEntity {
public:
    EnterPointPanel();

    /// Brings the portal to the current stage, unless it is there already.
    static void open();

    void added() override;
    void update() override;

private:
    void onEnterPoint();

    Ptr<Clip> mv_;
};

} // namespace iron
