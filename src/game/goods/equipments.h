#pragma once

#include "game/goods/stat_bonus.h"

#include <string>
#include <string_view>
#include <vector>

namespace iron {

/// Positions in `PackageData::usedArray`.
enum WornSlot : int {
    kSlotNecklace,
    kSlotHelmet,
    kSlotAmulet,
    kSlotRing,
    kSlotCoat,
    kSlotSword,
    kSlotSuit,
    kSlotTrousers,
    kSlotShoes,
    kWornSlotCount,
};

/// The worn slot of a slot word ("helmet", "sword"...); an unknown word gives the necklace's.
WornSlot getIndex(std::string_view category);
std::string_view slotWord(WornSlot slot);

/// One read-only catalog record. The lists hold one entry for each quality and may be shorter or empty.
struct EquipmentData {
    int _frame = 1; ///< Stage, and the number of the pictures that dress the hero.
    int id = 0;
    std::string _name;
    std::string _type; ///< "武器", "防具", an ornament's kind, or "suit" for a costume.
    std::string _user; ///< The one hero who may wear it; empty for all.
    std::vector<int> property;
    std::string _instruction;
    std::string _category; ///< Slot word.
    int _itemIndex = 0;    ///< Icon number, which also tells the set.
    std::vector<std::string> _quality;
    std::vector<StatBonus> additionalProperty;
    std::vector<int> worth;
    std::vector<int> stoneNum;

    [[nodiscard]] bool isWeapon() const { return _type == "武器"; }
    [[nodiscard]] bool isArmour() const { return _type == "防具"; }
    [[nodiscard]] WornSlot slot() const { return getIndex(_category); }
};

/// An equipment set.
struct Suit {
    int _suitID = 0;
    std::string _suitName;
    int _suitCount = 0;
    /// Tier 0 is earned with two worn pieces, tier 1 with three, tiers 2 and 3 with four.
    std::vector<StatBonus> _suitProperty;
    int firstIcon = 0;
    int lastIcon = 0;

    /// Worn pieces needed for a tier.
    static int piecesForTier(int tier) { return tier < 2 ? tier + 2 : 4; }
};

/// The catalog of every kind of equipment and of the sets, read from the table "equipment".
class Equipments {
public:
    static Equipments& getInstance();

    /// Reads the table; later calls do nothing. Lookups find nothing before the first.
    void init();

    [[nodiscard]] const EquipmentData* getEquipmentDataByID(int id) const;
    /// The set of the piece with this icon number, if it has one.
    [[nodiscard]] const Suit* getSuitByID(int itemIndex) const;
    [[nodiscard]] const Suit* getSuitID(int suitId) const;

    [[nodiscard]] const std::vector<EquipmentData>& records() const { return records_; }
    [[nodiscard]] const std::vector<Suit>& suits() const { return suits_; }

private:
    std::vector<EquipmentData> records_;
    std::vector<Suit> suits_;
};

} // namespace iron
