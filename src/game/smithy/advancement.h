#pragma once

#include <memory>
#include <optional>
#include <string_view>

// Advancement (进阶): a worn weapon or piece of armour becomes its next grade, for gold.

namespace iron {

class Equipment;
class HeroData;

/// Why a piece cannot advance, in words for the player; nothing if it can.
std::optional<std::string_view> advanceRefusal(const Equipment& piece);

/// The next grade of a piece that can advance, with nothing of the smithy's on it yet.
std::shared_ptr<Equipment> getNextjjeq(const Equipment& piece);
/// The price in gold.
int getjjxiaohao(const Equipment& piece);

/// Replaces the worn piece by its next grade, which keeps its stars, forging and gems; a gem that finds no
/// slot goes back to the bag. False, with nothing changed, if it cannot advance or be paid for.
bool advance(HeroData& profile, Equipment& piece);

} // namespace iron
