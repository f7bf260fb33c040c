#pragma once

#include "tinderbox/tb_entity.h"

namespace iron {

/// A touch pad (entity type "xunianjian", "virtual keys"). Pads outlive the worlds that show them.
class BaseButton : public TBEntity {
public:
    BaseButton();

    /// Lets go of everything that is held.
    virtual void reset() = 0;

    void added() override;
    void destroy() override {}
};

/// Resets whichever of the two pads exist.
void resetPads();
/// Puts both pads where they stand on a screen that has not scrolled.
void placePads();

} // namespace iron
