#pragma once

#include "platform/button.h"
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

protected:
    /// `held` is set while a touch that began on `control` lasts; `click`, if any, when it begins.
    void bind(Node& control, bool& held, bool* click = nullptr);
    /// A button showing the first picture of that prefix in the pads' atlas.
    static Ptr<Button> addButton(Container& parent, std::string_view prefix, Point at);
};

/// Resets whichever of the two pads exist.
void resetPads();
/// Puts both pads where they stand on a screen that has not scrolled.
void placePads();

} // namespace iron
