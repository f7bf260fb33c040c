/*
 * Works out the picture frame of each visible part of a hero from what he wears.
 */
#include "game/hero/costume.h"

#include "game/goods/equipment.h"
#include "game/goods/package_data.h"

namespace iron {

Outfit outfitOf(const PackageData& bags) {
    const bool inCostume = bags.usedArray[kSlotSuit] && !bags.isYinCang;
    const auto look = [&](WornSlot slot) {
        // A shown costume replaces everything but the weapon: with costume frame 7 and no sword,
        // the weapon gets 1 and the rest 7.
        const auto& piece = bags.usedArray[inCostume && slot != kSlotSword ? kSlotSuit : slot];
        return piece ? piece->data->_frame : 1;
    };
    return {.weapon = look(kSlotSword),
            .hat = look(kSlotHelmet),
            .coat = look(kSlotCoat),
            .shoes = look(kSlotShoes)};
}

} // namespace iron
