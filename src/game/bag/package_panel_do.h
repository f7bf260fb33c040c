#pragma once

#include "game/bag/hero_screen.h"
#include "game/bag/stat_summing.h"

namespace iron {

class Equipment;
class Myscroll;
enum WornSlot : int;
namespace skeleton {
class Armature;
}

/// The character screen: the hero in what he wears, the nine worn slots and his stats.
class PackagePanelDo final : public HeroScreen {
public:
    PackagePanelDo();

    void update() override;
    /// Dresses the hero himself as the model is dressed.
    void removed() override;
    void dispose() override;

private:
    void addNamePlate();
    void addmodel();
    void advanceModel();
    /// Shows the worn slots, the model's clothes and the stats as they now are.
    void refresh();
    void addSlots();
    void addStats();
    void addHideToggle(Point at);
    void TurnOnandOff();
    void bufftip();
    void AddEqument(WornSlot slot);
    void ClearEqspr();
    void showEquipment(const Ptr<Equipment>& piece);

    StarSetCounts starSet_; ///< As at the opening, like the buffs themselves.
    Ptr<skeleton::Armature> model_;
    Ptr<Container> sprback_;
    Ptr<Container> picker_;
    Ptr<Myscroll> scroller_;
};

} // namespace iron
