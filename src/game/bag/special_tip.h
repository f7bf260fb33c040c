#pragma once

#include "platform/display.h"
#include "platform/singleton.h"

#include <functional>
#include <string>

namespace iron {

class BaseGoods;

/// What a host offers in the item popup.
struct ItemAction {
    std::string label;         ///< Of the button; without one there is no button.
    std::function<void()> run; ///< Runs once the popup has closed. Without it the button is disabled.
    std::string note;          ///< The cost, or why there is no button.
};

/// The popup of materials, gems and other items, shared by every screen:
/// `SpecialTip::getInstance().gettip(*this, *item)`. A tap beside the box closes it.
class SpecialTip final : public Container, public Singleton<SpecialTip> {
public:
    /// Opens on top of the host's children, in the middle of the screen wherever the host lies.
    void gettip(Container& host, const BaseGoods& item, ItemAction action = {});
    void Removedthis() { removeFromParent(true); }
};

/// Opens the popup that suits the item, for reading only but for an action on what is not equipment.
void showItemPopup(Container& host, const Ptr<BaseGoods>& item, ItemAction action = {});

} // namespace iron
