/*
 * Checks the item catalogue, the making and granting of rewards, the order and expiry of the bag,
 * and the sums that turn worn pieces into hero stats. Items start from an id, reach a HeroData
 * through grantTo, putInBag or putOn, and count toward the stats once changePoin or DoisBuff has
 * run. The catalogue is a shared singleton that has to be filled by init() before ids can be
 * looked up.
 */
#include "game/bag/stat_summing.h"
#include "game/goods/currencies.h"
#include "game/goods/gem.h"
#include "game/goods/getspecial.h"
#include "game/goods/reward_pool.h"
#include "support/outfitting.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace iron {
namespace {

using testing::ElementsAre;

TEST(Catalog, FindsRecordsAndSets) {
    Equipments& catalog = Equipments::getInstance();
    // Needs a catalogue on which init() has not run yet: even an id that exists later finds
    // nothing.
    EXPECT_EQ(catalog.getEquipmentDataByID(21), nullptr);
    catalog.init();
    // Initialising again must leave the tables as they are, which the counts below confirm.
    catalog.init();

    std::set<int> ids;
    for (const EquipmentData& record : catalog.records()) {
        ids.insert(record.id);
        // There is one price for each quality, and still one for an item that lists no quality.
        EXPECT_EQ(record.worth.size(), std::max<std::size_t>(record._quality.size(), 1)) << record._name;
    }
    EXPECT_EQ(ids.size(), 118);
    EXPECT_EQ(catalog.suits().size(), 14);
    for (const int gap : {-1, 57, 96, 103, 120, 129, 142}) {
        EXPECT_EQ(catalog.getEquipmentDataByID(gap), nullptr) << gap;
    }
    EXPECT_EQ(catalog.getEquipmentDataByID(0)->_name, "巧克力");
    // This lookup takes the id of a piece and gives the set it belongs to, or null for a piece
    // without a set. getSuitID below takes the number of the set itself, so 15 is past the last of
    // 14.
    EXPECT_EQ(catalog.getSuitByID(55)->_suitID, 7);
    EXPECT_EQ(catalog.getSuitByID(141)->_suitID, 14);
    EXPECT_EQ(catalog.getSuitByID(60), nullptr);
    EXPECT_EQ(catalog.getSuitID(15), nullptr);
}

TEST(Equipment, IsWorthItsBaseWithStarsAndForging) {
    struct Case {
        const char* kind;
        int base, stars, forging, value;
    };
    for (const auto& [kind, base, stars, forging, value] :
         {Case{"武器", 100, 9, 0, 422}, Case{"防具", 100, 9, 0, 420}, Case{"武器", 60, 5, 30, 104},
          Case{"武器", 34, 3, 10, 47}, Case{"武器", 100, 0, 7, 108}, Case{"防具", 12, 10, 0, 12}}) {
        const EquipmentData record{._type = kind, .property = {base}, ._quality = {"铁器"}};
        Equipment made(record, 0, stars);
        made.forging = forging;
        EXPECT_EQ(made.property(), value) << base << " at " << stars << " stars";
    }
}

TEST(Equipment, DrawsAQualityForAnyIndexOutsideItsList) {
    for (const int index : {-1, 3, 100}) {
        std::set<int> drawn;
        // With three equally likely qualities, the chance that 100 draws leave one out is below
        // one in 10^17, so this does not fail by luck.
        for (int i = 0; i < 100; ++i) {
            drawn.insert(piece(21, index)->index);
        }
        EXPECT_THAT(drawn, ElementsAre(0, 1, 2));
    }
    EXPECT_EQ(piece(111, 2)->index, 0);
}

TEST(Equipment, UsesTheGemPositionsOfItsSlotCount) {
    EXPECT_THAT(piece(21)->gemPositions(), ElementsAre());
    EXPECT_THAT(piece(22)->gemPositions(), ElementsAre(0));
    // Two gems sit at 1 and 2 and four at 1 to 4; position 0 is used for a single gem or a full
    // five. The last two lines show that quality can change the slot count of the same item.
    EXPECT_THAT(piece(23, 1)->gemPositions(), ElementsAre(1, 2));
    EXPECT_THAT(piece(26, 0)->gemPositions(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(piece(26, 1)->gemPositions(), ElementsAre(0, 1, 2, 3, 4));
}

TEST(Rewards, IdsMakeTheirItems) {
    Equipments::getInstance().init();
    for (const auto& [id, name] : std::map<int, std::string>{{1001, "元宝"},
                                                             {1002, "升星石"},
                                                             {1013, "vip3"},
                                                             {1023, "白马令"},
                                                             {1046, "7级生命魂石"},
                                                             {1073, "4级攻击魂石"},
                                                             {2002, "Lv3魂石宝箱"},
                                                             {3000, "点券"},
                                                             {22, "斩铁剑"}}) {
        EXPECT_EQ(Getspecial::Getgoods(id, 1)->displayName(), name);
    }
    // Ids in the gaps between ranges, and the extremes of int, must give null instead of a
    // neighbouring item.
    for (const int unknown : {1047, 1024, 2007, -5, INT_MAX, INT_MIN}) {
        EXPECT_EQ(Getspecial::Getgoods(unknown, 1), nullptr) << unknown;
    }
    // A fractional amount is cut, not rounded: 2.9 makes 2. The item in the next line comes
    // singly, whatever amount is asked for.
    EXPECT_EQ(Getspecial::Getgoods(1001, 2.9)->number, 2);
    EXPECT_EQ(Getspecial::Getgoods(1011, 3)->number, 1);
    EXPECT_EQ(Gem::fromClassName("Jiasudu1")->effectText(), "附加1.5点移速");
    EXPECT_EQ(Gem::fromClassName("Jiahp7"), nullptr);
}

TEST(Rewards, GrantsLeaveTheShownItemAloneAndNeverWrap) {
    HeroData profile;
    const auto stones = makeMeteria(material::StarStone, 3);
    // Granting twice must add 3 and 3 to one stack in the bag while the shown item keeps its own
    // 3, so the bag cannot be sharing that object.
    stones->grantTo(profile);
    stones->grantTo(profile);
    makeMeteria(material::Soul, 4)->grantTo(profile);
    EXPECT_EQ(stones->number, 3);
    EXPECT_EQ(profile.bagsData->countOf(material::StarStone), 6);
    // Still one entry after the souls were granted, as those go to currentSoul and take no place
    // in the bag.
    EXPECT_EQ(profile.bagsData->specialArray.size(), 1);
    EXPECT_EQ(profile.currentSoul, 4);

    Gold(INT_MAX).grantTo(profile);
    // The sum would overflow an int, so the balance has to stop at INT_MAX.
    Gold(INT_MAX).grantTo(profile);
    EXPECT_EQ(profile.money(), INT_MAX);

    profile.vip = 25;
    VipCard(2).grantTo(profile);
    // The card replaces the last digit and keeps the twenty: 25 becomes 22, even though the card's
    // level is lower.
    EXPECT_EQ(profile.vip, 22);
    EXPECT_EQ(profile.freeReviveNum, 1);
}

TEST(Rewards, AChestDrawFallsToTheLaterRowOnABoundary) {
    const auto pool = chestPool(1);
    EXPECT_EQ(chooseReward(pool, 236.5 / 237)->id, 1005);
    EXPECT_EQ(chooseReward(pool, 235.5 / 237)->id, 1003);
    // An unknown chest has an empty pool, and drawing from it gives no reward.
    EXPECT_FALSE(chooseReward(chestPool(14), 0.5));

    // The third number is the weight, 2 in total. A draw of 0.75 stands at 1.5 and takes id 1. A
    // draw of 0.5 stands exactly on the boundary at 1 and goes to the later id 3. Rows of weight 0
    // are never taken, not even at 0.
    const std::array<RewardRow, 4> rows{{{1, 1, 1}, {2, 1, 0}, {3, 1, 1}, {4, 1, 0}}};
    EXPECT_EQ(chooseReward(rows, 0.75)->id, 1);
    EXPECT_EQ(chooseReward(rows, 0.5)->id, 3);
    EXPECT_EQ(chooseReward(rows, 0)->id, 3);
}

TEST(Bag, KeepsPiecesBySlotThenFallingValueThenAge) {
    HeroData profile;
    const auto shoes = putInBag(profile, 4);
    const auto weakHat = putInBag(profile, 1);
    const auto sword = putInBag(profile, 21);
    const auto sameHat = putInBag(profile, 1);
    const auto strongHat = putInBag(profile, 17);
    const auto necklace = putInBag(profile, 112);
    // The two hats with the same id keep the order in which they came, and the stronger one goes
    // ahead of both though it was added later.
    EXPECT_THAT(profile.bagsData->equipmentArray,
                ElementsAre(necklace, strongHat, weakHat, sameHat, sword, shoes));
}

TEST(Bag, LosesATimeLimitedPieceOnlyAfterItsInstant) {
    HeroData profile;
    putOn(profile, 60)->endTimer = 2000;
    putInBag(profile, 61)->endTimer = 1000;
    putInBag(profile, 21);
    PackageData& bags = *profile.bagsData;

    // The result speaks of worn pieces only: the bag piece that ended at 1000 is removed here, yet
    // the answer is false. The worn piece survives its own instant, 2000, and goes one unit later.
    EXPECT_FALSE(bags.removeExpired(2000));
    EXPECT_EQ(bags.equipmentArray.size(), 1);
    EXPECT_TRUE(bags.removeExpired(2001));
    EXPECT_EQ(bags.usedArray[kSlotSuit], nullptr);
}

TEST(StatSumming, EarnsSetTiersByPiecesOfHighQualityAndTakesThemBack) {
    HeroData profile;
    for (const int id : {17, 18, 19}) {
        putOn(profile, id);
    }
    changePoin(profile);
    // Run twice because the sums must be rebuilt from what is worn, not added to the earlier ones.
    changePoin(profile);
    EXPECT_EQ(profile.additionalResistance, 27 + 60 + 37 + 25);
    EXPECT_EQ(profile.additionalHealthPoint, 200 + 180 + 220);
    EXPECT_FALSE(profile.addCrazy);

    // Three pieces of the set were not enough for this effect; the fourth brings it.
    putOn(profile, 20);
    changePoin(profile);
    EXPECT_TRUE(profile.addCrazy);
    EXPECT_EQ(profile.additionalCrit, 0.02);

    profile.bagsData->usedArray = {};
    putOn(profile, 9, 0);
    putOn(profile, 10, 0);
    changePoin(profile);
    EXPECT_EQ(profile.additionalHealthPoint, 0) << "pieces below 仙器 count toward no set";
    EXPECT_FALSE(profile.addCrazy);

    for (const int id : {111, 112, 113}) {
        putOn(profile, id);
    }
    changePoin(profile);
    EXPECT_TRUE(profile.addHealthregain);
}

TEST(StatSumming, LeavesNoMoreHealthThanTheNewMaximum) {
    HeroData profile;
    putOn(profile, 116);
    // The maximum has to include the piece before health and mana are filled up to it, or the
    // later drop would not be tested.
    changePoin(profile);
    profile.setCurrentHP(profile.totalHP());
    profile.setCurrentMP(profile.totalMP());
    profile.bagsData->usedArray = {};
    changePoin(profile);
    EXPECT_EQ(profile.currentHP(), profile.totalHP());
    EXPECT_EQ(profile.currentMP(), profile.totalMP());
}

TEST(StatSumming, StarBuffsNeedTheWeaponAndAllArmour) {
    HeroData profile;
    for (const int id : {1, 2, 3, 4, 111}) {
        putOn(profile, id, 0, 9);
    }
    // Five pieces are worn but four count: item 111 is no part of the armour tally. Without a
    // weapon even nine stars everywhere earn no buff.
    EXPECT_EQ(DoisBuff(profile).night, 4);
    EXPECT_EQ(profile.addbuffhp, 0);

    putOn(profile, 21, 0, 6);
    DoisBuff(profile);
    // The weakest piece decides. The weapon's six stars hold the set at the health buff, although
    // the armour has nine.
    EXPECT_EQ(profile.addbuffhp, 0.1);
    EXPECT_EQ(profile.addbuffattack, 0);

    putOn(profile, 21, 0, 9);
    DoisBuff(profile);
    EXPECT_EQ(profile.addbuffattack, 0.1);
    EXPECT_EQ(profile.addbuffbaoji, 0.25);
}

} // namespace
} // namespace iron
