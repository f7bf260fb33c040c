#pragma once

// Forging (锻造): each point adds one per cent of a weapon's base value.

namespace iron {

class Equipment;
class PackageData;

enum class ForgeOption { Gold, Ordinary, Top };

/// In gold for `ForgeOption::Gold`, else in tickets.
int forgePrice(ForgeOption option);
/// The most forging that the weapon's stage allows.
int forgeCap(const Equipment& weapon);
/// The points, 0 to 5, that a uniform `draw` in [0, 1) gains at that forging.
int getduanzaovalue(int forging, ForgeOption option, double draw);

/// Adds points to the weapon, or to what it has been advanced into since they were drawn, up to its cap.
/// False if the hero no longer has it.
bool applyForging(const PackageData& bags, Equipment& weapon, int gain);

} // namespace iron
