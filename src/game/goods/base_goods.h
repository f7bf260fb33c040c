#pragma once

#include <memory>
#include <string>

namespace iron {

class BaseHeroEntity;
class HeroData;
class Image;

/// Base of every item. An item is data and never on display itself: a screen shows `makeIcon()` and a
/// stage holds a `GoodsDrop`, so one item can be seen in two places, or sold while its icon still rises.
class BaseGoods {
public:
    virtual ~BaseGoods() = default;

    std::string itemName; ///< Empty for potions and equipment; see `displayName()`.
    std::string itemType;
    std::string itemFrom;
    int number = 1;
    std::string iconKey; ///< Its picture in `CacherGoods`.

    /// A new picture of the item, about 56 units square, with its origin at the top left.
    [[nodiscard]] std::shared_ptr<Image> makeIcon() const;
    /// `itemName`, or the catalog name of a piece of equipment.
    [[nodiscard]] virtual const std::string& displayName() const { return itemName; }

    /// Whether the hero can pick it up from the ground right now.
    [[nodiscard]] virtual bool canBePickedUp() const { return true; }
    /// Whether the arena's opponent can pick it up too.
    [[nodiscard]] virtual bool opponentMayPickUp() const { return true; }
    /// The effect of picking it up; `hero` is who touched it.
    virtual void pickedUp(BaseHeroEntity& /*hero*/) {}
    /// The effect of getting it as a reward. The item itself stays the caller's.
    virtual void grantTo(HeroData& profile) const = 0;

protected:
    BaseGoods() = default;
    BaseGoods(const BaseGoods&) = default;
    BaseGoods& operator=(const BaseGoods&) = default;
};

/// The sum of two counts, held at the limits of `int` so that a fortune never wraps into a debt.
int addCounts(int a, int b);

} // namespace iron
