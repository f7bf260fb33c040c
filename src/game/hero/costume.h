#pragma once

namespace iron {

class Armature;
class PackageData;

/// Which of the two suit caches dresses a skeleton.
enum class Wardrobe { Player, Opponent };

/// Puts the looks of the worn weapon, and of the costume or else the helmet, coat and shoes, on a hero's
/// skeleton. It serves the fighting heroes and the character screen's model.
void dressArmature(Armature& armature, int role, const PackageData& bags,
                   Wardrobe wardrobe = Wardrobe::Player);

/// Keeps the pieces that must cover each other in order. Call it after every step of the skeleton.
void orderBones(Armature& armature, int role);

} // namespace iron
