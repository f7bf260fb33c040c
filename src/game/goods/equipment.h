#pragma once

#include "game/goods/base_goods.h"
#include "game/goods/equipments.h"

#include <array>

namespace iron {

class Gem;

inline constexpr int kGemSlotCount = 5;
inline constexpr int kMaxStarLevel = 9;
inline constexpr int kMaxForging = 100;

/// One piece of equipment: a catalog record at one quality, with what the smithy has done to it.
class Equipment final : public BaseGoods {
public:
    static constexpr int kRandomQuality = 100;

    /// A quality index outside the record's list draws one at random.
    explicit Equipment(const EquipmentData& record, int qualityIndex = kRandomQuality, int stars = 0);
    /// Null when the catalog has no such id.
    static std::shared_ptr<Equipment> create(int catalogId, int qualityIndex = kRandomQuality, int stars = 0);

    const EquipmentData* const data; ///< Never null.
    const int index;                 ///< Quality index.
    int starLevel = 0;
    double endTimer = 0; ///< Expiry in milliseconds since 1970 UTC; 0 for a permanent piece.
    std::array<bool, kGemSlotCount> stonecaoarr{};   ///< Which gem slots are unlocked.
    std::array<std::string, kGemSlotCount> stoneArr; ///< Gem class names; "" for an empty slot.
    int forging = 0;                                 ///< Per cent of the base value added.

    /// What the smithy turned it into, for a ticket answer that comes after that.
    std::shared_ptr<Equipment> advancedTo;

    /// The catalog's attack (weapon) or defence (armour) at this quality.
    [[nodiscard]] int baseProprty() const;
    [[nodiscard]] int starPart() const;
    [[nodiscard]] int forgingPart() const;
    [[nodiscard]] int property() const { return baseProprty() + starPart() + forgingPart(); }

    /// "" for ornaments and costumes, which have no qualities.
    [[nodiscard]] std::string qualityName() const;
    [[nodiscard]] StatBonus bonus() const;
    /// Sale price in gold.
    [[nodiscard]] int worth() const;
    /// The positions of `stoneArr` that this piece has, in rising order.
    [[nodiscard]] std::vector<int> gemPositions() const;
    /// The inlaid gems, in slot order.
    [[nodiscard]] std::vector<std::shared_ptr<Gem>> gems() const;
    /// The set that it counts toward; none below the quality "仙器".
    [[nodiscard]] const Suit* countedSuit() const;

    /// Fills `stoneArr` from a list of any length; a name that is no gem's leaves its slot empty.
    void setGems(const std::vector<std::string>& classNames);
    /// A copy for display, which never expires.
    [[nodiscard]] std::shared_ptr<Equipment> getCopyOne() const;

    [[nodiscard]] const std::string& displayName() const override { return data->_name; }
    [[nodiscard]] bool canBePickedUp() const override;
    [[nodiscard]] bool opponentMayPickUp() const override { return false; }
    void pickedUp(BaseHeroEntity& hero) override;
    void grantTo(HeroData& profile) const override;
};

} // namespace iron
