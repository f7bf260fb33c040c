#pragma once

#include "game/assets/suit_images.h"

namespace iron {

class PackageData;

/// The looks of what is worn: the weapon, and the costume or else the helmet, coat and shoes. It dresses
/// the fighting heroes and the character screen's model.
Outfit outfitOf(const PackageData& bags);

} // namespace iron
