/*
 * Makes equipment and items and puts them straight into a hero's bags, without playing for them.
 * putOn() and putInBag() both get their piece from piece(), which calls init() before it creates
 * anything.
 */
#pragma once

#include "game/goods/equipment.h"
#include "game/goods/meteria.h"
#include "game/goods/package_data.h"
#include "game/hero/hero_data.h"

namespace iron {

inline std::shared_ptr<Equipment> piece(int catalogId, int quality = 0, int stars = 0) {
    Equipments::getInstance().init();
    return Equipment::create(catalogId, quality, stars);
}

/// Puts a new piece into its worn slot, in place of whatever is there.
inline std::shared_ptr<Equipment> putOn(HeroData& profile, int catalogId, int quality = 0, int stars = 0) {
    auto worn = piece(catalogId, quality, stars);
    // The slot comes from the piece's own data, so a caller cannot put it into a wrong one.
    profile.bagsData->usedArray[worn->data->slot()] = worn;
    return worn;
}

inline std::shared_ptr<Equipment> putInBag(HeroData& profile, int catalogId, int quality = 0) {
    auto added = piece(catalogId, quality);
    profile.bagsData->setEq2equipmentArray(added);
    return added;
}

inline void give(HeroData& profile, std::string_view itemName, int count) {
    profile.bagsData->setMeteria2Special(*makeMeteria(itemName, count));
}

} // namespace iron
