#pragma once

#include <memory>

// What the bag and the character screen do to a hero's things. Each action does nothing to a piece that is
// not where it should be, so a repeated tap can neither copy nor lose one.

namespace iron {

class Equipment;
class Gem;
class HeroData;
class Hunshibox;
class PackageData;

inline constexpr int kRenewalTickets = 500;
inline constexpr double kRenewalMs = 7 * 24 * 60 * 60 * 1000.0;

/// Puts a piece of the bag or the warehouse on the player's hero; what was worn in its slot goes to the bag,
/// full or not. False, with a toast, for another hero's piece.
bool equipHandler(const Equipment& piece);
/// Takes a worn piece off, into the bag.
void UnloadHandler(HeroData& profile, const Equipment& piece);
void sellHandler(HeroData& profile, const Equipment& piece);

/// What selling the whole bag would bring.
[[nodiscard]] int bagWorth(const PackageData& bags);
void sellBag(HeroData& profile);

/// False when the warehouse is full.
bool store(PackageData& bags, const Equipment& piece);
/// False when the bag is full.
bool takeOut(PackageData& bags, const Equipment& piece);

/// Turns every box of the stack into a gem of a random kind. Gives the gem if there was just one box.
std::shared_ptr<Gem> openBoxes(PackageData& bags, const Hunshibox& stack);

/// Asks the player, has the server take the tickets, and then lengthens the life of that very piece.
void AddsevendayHandler(const std::shared_ptr<Equipment>& piece);

} // namespace iron
