#pragma once

#include "platform/display.h"
#include "platform/singleton.h"

#include <functional>

namespace iron {

class Equipment;
class Gem;

/// What a host lets the equipment popup do. A button without an action is disabled.
struct EquipmentActions {
    using Action = std::function<void(const Ptr<Equipment>&)>;

    Action wear;
    Action sell;
    /// These three share one place: storing or taking out when given, else taking off.
    Action store;
    Action takeOut;
    Action takeOff;
    std::function<void(const Gem&)> gemTapped;
};

/// The equipment popup, shared by every screen: `ToolTip::getInstance().show(*this, piece)`.
class ToolTip final : public Container, public Singleton<ToolTip> {
public:
    /// The piece last shown.
    Ptr<Equipment> equipment;

    /// Opens on top of the host's children, in the middle of the screen wherever the host lies. The actions
    /// end with the host.
    void show(Container& host, Ptr<Equipment> piece, EquipmentActions actions = {});
    void Closethis();

    /// A host that goes only closes it; the next host finds it whole.
    void dispose() override;

private:
    void addButtons(Container& box);
    void addButton(Container& box, const std::string& label, const std::string& buttonName, int place,
                   const EquipmentActions::Action& action);
    void addGems(Container& box);

    EquipmentActions actions_;
};

} // namespace iron
