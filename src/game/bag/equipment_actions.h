#pragma once

#include <memory>
#include <string_view>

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

[[nodiscard]] bool mayWear(const Equipment& piece, std::string_view heroName);
/// Wears a piece of the bag or the warehouse; what was worn in its slot goes to the bag, full or not.
void wear(HeroData& profile, const Equipment& piece);
void takeOff(HeroData& profile, const Equipment& piece);
void sell(HeroData& profile, const Equipment& piece);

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
void askToRenew(const std::shared_ptr<Equipment>& piece);

/// Wears a piece on the player's hero, or tells the player that it is another hero's.
bool wearOnPlayer(const Equipment& piece);

} // namespace iron
