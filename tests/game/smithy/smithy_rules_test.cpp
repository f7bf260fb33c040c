/*
 * Checks the smithy's rules on a bare profile, without a world or screen. Pieces are put on with
 * putOn, materials are handed out with give, and each rule then changes the worn piece, the bags
 * and the money together. Chance comes in as plain numbers, so every outcome can be chosen
 * exactly. Advancing puts a new piece into the slot, so several tests hold on to the old pointer
 * and look up the slot again to see the current one.
 */
#include "game/goods/gem.h"
#include "game/smithy/advancement.h"
#include "game/smithy/forging.h"
#include "game/smithy/gem_work.h"
#include "game/smithy/star_up.h"
#include "support/outfitting.h"

#include <gmock/gmock.h>

#include <deque>

namespace iron {
namespace {

using testing::ElementsAre;

class SmithyRules : public testing::Test {
protected:
    // The draws are used in order, and at(0) throws once they run out. An empty list therefore
    // also proves that a refused attempt draws nothing. An empty result means refused, as opposed
    // to tried and failed.
    std::optional<StarOutcome> attempt(Equipment& worn, StarCharms charms, std::deque<double> draws) {
        return starUp(profile, worn, charms, [&draws] {
            const double draw = draws.at(0);
            draws.pop_front();
            return draw;
        });
    }

    HeroData profile;
    // Bound to the profile's bags, so it must be declared after the profile.
    PackageData& bags = *profile.bagsData;
};

TEST_F(SmithyRules, EveryChainAdvancesToItsTopForItsListedPrices) {
    for (const int first : {1, 2, 3, 4, 21, 27, 28, 29, 30, 47, 67, 68, 69, 70, 87}) {
        const EquipmentData& start = *putOn(profile, first, 0, 3)->data;
        // A reference to the slot, not a copy of the pointer, so it shows the new piece after each
        // step.
        const auto& worn = bags.usedArray[start.slot()];
        // The exact sum of the chain's prices: a wrong price either stops the chain early or
        // leaves money over.
        profile.setMoney(start.isWeapon() ? 2'136'930 : 456'570);
        int steps = 0;
        // The copied pointer keeps the old piece alive while the slot it came from is given a new
        // one.
        while (advance(profile, *std::shared_ptr(worn))) {
            ++steps;
        }
        EXPECT_EQ(steps, start.isWeapon() ? 14 : 12) << first;
        EXPECT_EQ(profile.money(), 0);
        EXPECT_EQ(worn->data->_user, start._user);
        EXPECT_EQ(worn->starLevel, 3);
        // With no money left the loop would stop anyway; the reason given confirms that the top
        // was reached.
        EXPECT_EQ(advanceRefusal(*worn), "装备已经进阶到最高级");
    }
    EXPECT_EQ(advanceRefusal(*piece(55)), "此装备为收集装备、不能进阶");
    EXPECT_EQ(advanceRefusal(*piece(130)), "此装备为收集装备、不能进阶");
}

TEST_F(SmithyRules, AGemThatFindsNoSlotReturnsToTheBagAndNothingAdvancesTwice) {
    const auto helmet = putOn(profile, 5, 2);
    helmet->setGems({"", "Jiahp0", "Jiamp1"});
    // One short of the price of 2420, so nothing may change.
    profile.setMoney(2419);
    EXPECT_FALSE(advance(profile, *helmet));

    profile.setMoney(9000);
    EXPECT_TRUE(advance(profile, *helmet));
    // The old helmet is no longer the worn one, so a second advance through the same pointer is
    // refused and costs nothing.
    EXPECT_FALSE(advance(profile, *helmet));
    EXPECT_EQ(profile.money(), 9000 - 2420);
    // The new helmet has one open slot for two gems. Jiamp1 takes it and Jiahp0 goes back to the
    // bag.
    EXPECT_THAT(bags.usedArray[kSlotHelmet]->stoneArr, ElementsAre("Jiamp1", "", "", "", ""));
    EXPECT_THAT(bags.usedArray[kSlotHelmet]->stonecaoarr, ElementsAre(true, false, false, false, false));
    EXPECT_EQ(bags.countOf("1级生命魂石"), 1);
}

TEST_F(SmithyRules, ForgingGainsByBandAndOption) {
    using enum ForgeOption;
    struct Case {
        int forging;
        ForgeOption option;
        double draw;
        int gain;
    };
    // The pairs sit on both sides of a limit, and a draw equal to the limit belongs to the next
    // outcome: with Gold at 9, 0.019 gives 5 but 0.02 gives 4. Draw 0 is the best one, yet it
    // gains only 1 at 99 and nothing at 100.
    for (const auto& [forging, option, draw, gain] :
         {Case{9, Gold, 0.019, 5}, Case{9, Gold, 0.02, 4}, Case{9, Gold, 0.299, 1}, Case{9, Gold, 0.3, 0},
          Case{10, Gold, 0.15, 0}, Case{30, Gold, 0, 3}, Case{99, Gold, 0, 1}, Case{100, Gold, 0, 0},
          Case{0, Ordinary, 0.9999, 1}, Case{29, Ordinary, 0.379, 1}, Case{29, Ordinary, 0.38, 0},
          Case{95, Top, 0.99, 5}}) {
        EXPECT_EQ(getduanzaovalue(forging, option, draw), gain) << forging << " with " << draw;
    }
}

TEST_F(SmithyRules, ForgingFollowsItsWeaponUpToTheCap) {
    const auto sword = putOn(profile, 21, 2);
    sword->forging = 28;
    EXPECT_TRUE(applyForging(bags, *sword, 5));
    // 28 + 5 would be 33, but this piece stops at 30.
    EXPECT_EQ(sword->forging, 30);

    profile.setMoney(620);
    advance(profile, *sword);
    // The old pointer is passed on purpose: the gain has to reach the piece that replaced it,
    // whose cap is higher, so 30 + 5 = 35.
    EXPECT_TRUE(applyForging(bags, *sword, 5));
    EXPECT_EQ(bags.usedArray[kSlotSword]->forging, 35);

    bags.usedArray = {};
    EXPECT_FALSE(applyForging(bags, *sword, 5));
}

TEST_F(SmithyRules, AFailedStarUpCostsStarsAboveThreeUnlessGuarded) {
    struct Case {
        int stars;
        bool guard;
        double lossDraw;
        int left;
    };
    // A loss draw below 0.3 costs one star, 0.3 already costs two and 0.7 three. The loss stops at
    // three stars, so 4 stars with 0.9 lose only one.
    for (const auto& [stars, guard, lossDraw, left] :
         {Case{3, false, 0.9, 3}, Case{4, false, 0.9, 3}, Case{8, false, 0.29, 7}, Case{8, false, 0.3, 6},
          Case{8, false, 0.7, 5}, Case{8, true, 0.9, 8}}) {
        const auto coat = putOn(profile, 2, 0, stars);
        give(profile, material::StarStone, getNeedStarStoneNum(stars));
        give(profile, material::PaulCharm, guard ? 1 : 0);
        // The first draw, 0.5, makes the attempt fail; the second sets how many stars are lost.
        EXPECT_EQ(attempt(*coat, {.guard = guard}, {0.5, lossDraw})->starsLost, stars - left);
        EXPECT_EQ(coat->starLevel, left);
    }
    // A used-up stack of star stones stays in the bag with 0, while that of the charm is gone.
    EXPECT_EQ(bags.findStack(material::StarStone)->number, 0);
    EXPECT_EQ(bags.findStack(material::PaulCharm), nullptr);
}

TEST_F(SmithyRules, CharmsAndVipRaiseTheChanceAndARefusalSpendsNothing) {
    const auto coat = putOn(profile, 2);
    profile.vip = 25;
    give(profile, material::StarStone, 2);
    give(profile, material::Luckycharm, 2);
    // Three charms are asked for and only two owned, so both must still be there for the two
    // attempts that follow.
    EXPECT_FALSE(attempt(*coat, {.luck = 3}, {}));
    // VIP and one charm bring the chance to 0.97, and a draw must be below it. The failure needs
    // no second draw, as this coat has no stars to lose.
    EXPECT_FALSE(attempt(*coat, {.luck = 1}, {0.97})->success);
    EXPECT_TRUE(attempt(*coat, {.luck = 1}, {0.969})->success);
    EXPECT_EQ(bags.findStack(material::Luckycharm), nullptr);
    EXPECT_FALSE(attempt(*coat, {}, {}));
}

TEST_F(SmithyRules, GemsMoveBetweenBagAndSlotsWithoutLoss) {
    const auto sword = putOn(profile, 26, 1);
    const Gem small(GemKind::Jiahp, 1);
    const Gem large(GemKind::Jiahp, 2);
    give(profile, small.itemName, 5);
    EXPECT_FALSE(inlay(bags, *sword, 0, small)) << "the slot is locked";

    // Pays for the five slots and one composing, and ends at 0. The slots may be opened in any
    // order.
    profile.setMoney(400'200);
    for (const int slot : {4, 0, 2, 1, 3}) {
        EXPECT_TRUE(unlockSlot(profile, *sword, slot));
        EXPECT_FALSE(unlockSlot(profile, *sword, slot));
    }
    EXPECT_TRUE(compose(profile, small));
    EXPECT_EQ(profile.money(), 0);

    EXPECT_TRUE(inlay(bags, *sword, 0, small));
    // Composing took four of the five small gems, and the last one is now in the sword.
    EXPECT_EQ(bags.findStack(small.itemName), nullptr);
    EXPECT_FALSE(inlay(bags, *sword, 1, large)) << "one gem of a kind";
    // Removing costs 500, so it is refused with no money, and later refused again because the slot
    // is empty.
    EXPECT_FALSE(removeGem(profile, *sword, 0));
    profile.setMoney(1000);
    EXPECT_TRUE(removeGem(profile, *sword, 0));
    EXPECT_FALSE(removeGem(profile, *sword, 0));
    EXPECT_EQ(profile.money(), 500);
    EXPECT_EQ(bags.countOf(small.itemName), 1);
    EXPECT_EQ(bags.countOf(large.itemName), 1);
    // One small gem is left, fewer than composing needs.
    EXPECT_FALSE(compose(profile, small));
    EXPECT_EQ(composedFrom(Gem(GemKind::Jiahp, 7)), nullptr);
}

} // namespace
} // namespace iron
