/*
 * Fills a bag, a warehouse and a worn slot, sells the bag as a whole and then a single costume,
 * and checks that only the bag turned into money.
 */
#include "game/bag/equipment_actions.h"

#include "support/outfitting.h"

#include <gmock/gmock.h>

namespace iron {
namespace {

constexpr int kCostume = 60;

TEST(EquipmentActions, SellingTheWholeBagLeavesTheWarehouseTheWornPiecesAndAHiddenCostume) {
    HeroData profile;
    PackageData& bags = *profile.bagsData;
    const auto worn = putOn(profile, kCostume);
    bags.isYinCang = true;
    putInBag(profile, kCostume);
    putInBag(profile, 21, 2);
    putInBag(profile, 24, 1);
    bags.repositoryArray.push_back(piece(22));
    // The worth is taken before the sale, because selling empties the array it is reckoned from.
    const int worth = bagWorth(bags);
    ASSERT_GT(worth, 0);

    sellBag(profile);
    // The profile is new, so its money is exactly the proceeds.
    EXPECT_EQ(profile.money(), worth);
    EXPECT_THAT(bags.equipmentArray, testing::IsEmpty());
    EXPECT_EQ(bags.repositoryArray.size(), 1);
    EXPECT_EQ(bags.usedArray[kSlotSuit], worn);
    EXPECT_TRUE(bags.isYinCang);

    // One costume sold on its own shows the worn one again.
    sellHandler(profile, *putInBag(profile, kCostume));
    EXPECT_FALSE(bags.isYinCang);
}

} // namespace
} // namespace iron
