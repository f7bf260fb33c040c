#pragma once

#include "game/goods/equipments.h"

#include <array>
#include <memory>

namespace iron {

class Equipment;
class Meteria;

/// Places in the bag and in the warehouse. Rewards and pieces taken off may go beyond it.
inline constexpr int kBagCapacity = 54;

/// Everything that a hero owns. A piece lies in exactly one place: bag, warehouse or a worn slot.
class PackageData {
public:
    using Pieces = std::vector<std::shared_ptr<Equipment>>;

    bool isYinCang = false; ///< The worn costume is hidden.
    Pieces equipmentArray;  ///< The bag: by worn slot, then by falling value.
    std::array<std::shared_ptr<Equipment>, kWornSlotCount> usedArray; ///< Null for an empty slot.
    Pieces repositoryArray;                                           ///< The warehouse.
    std::vector<std::shared_ptr<Meteria>> specialArray;               ///< Material stacks.
    StatBonus remPointArray; ///< What the last stat summing gave the profile.

    /// Puts a piece at its sorted place in the bag, full or not.
    void setEq2equipmentArray(std::shared_ptr<Equipment> piece);
    /// Adds the count to the stack of the same name, or starts a stack with a copy.
    void setMeteria2Special(const Meteria& stack);

    [[nodiscard]] bool isBagFull() const;
    [[nodiscard]] bool isWarehouseFull() const;
    [[nodiscard]] bool isWorn(const Equipment& piece) const;
    [[nodiscard]] bool owns(const Equipment& piece) const;
    /// Worn pieces that count toward a set.
    [[nodiscard]] int wornCount(const Suit& suit) const;
    /// Takes a piece out of wherever it lies; null when it is not owned.
    std::shared_ptr<Equipment> take(const Equipment& piece);

    [[nodiscard]] std::shared_ptr<Meteria> findStack(std::string_view itemName) const;
    /// 0 without a stack of that name.
    [[nodiscard]] int countOf(std::string_view itemName) const;
    /// Lowers a stack by up to `count` and removes it once it is used up.
    void spend(std::string_view itemName, int count);

    /// Removes the time-limited pieces whose `endTimer` lies before that instant, and tells whether one
    /// of them was worn.
    bool removeExpired(double todayUtcMs);
};

} // namespace iron
