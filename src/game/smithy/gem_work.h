#pragma once

#include <memory>
#include <vector>

// Unlocking slots, inlaying, removing and composing gems. Prices are in gold. Each action answers false,
// with nothing changed, if it cannot be done or paid for.

namespace iron {

class Equipment;
class Gem;
class HeroData;
class PackageData;

inline constexpr int kGemsPerCompose = 4;

/// The bag's gem stacks, in its order.
std::vector<std::shared_ptr<Gem>> gemStacks(const PackageData& bags);

/// It depends on how many of the piece's slots are open already, not on which comes next.
int unlockPrice(const Equipment& piece);
bool unlockSlot(HeroData& profile, Equipment& piece, int slot);

/// A piece holds at most one gem of each kind.
[[nodiscard]] bool holdsKindOf(const Equipment& piece, const Gem& gem);
/// Moves one such gem from the bag into an open, empty slot.
bool inlay(PackageData& bags, Equipment& piece, int slot, const Gem& gem);

int removalPrice(const Gem& gem);
/// Moves the slot's gem back to the bag.
bool removeGem(HeroData& profile, Equipment& piece, int slot);

/// What four of these make; null at the top level.
std::shared_ptr<Gem> composedFrom(const Gem& gem);
int composePrice(const Gem& gem);
[[nodiscard]] bool canCompose(const HeroData& profile, const Gem& gem);
bool compose(HeroData& profile, const Gem& gem);

} // namespace iron
