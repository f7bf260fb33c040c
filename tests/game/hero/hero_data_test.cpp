/*
 * Checks how a hero's totals are computed from level, passives, gems and training, and how a hero
 * is written to a rank record and read back. Most tests change fields of the live HeroData in a
 * Yard and then ask for totals, so they see values worked out on demand. Setting health or
 * experience has side effects such as healing and levelling, which makes the order of those calls
 * matter. The costume test needs just the catalogue and a bag.
 */
#include "game/goods/equipment.h"
#include "game/goods/package_data.h"
#include "game/hero/costume.h"
#include "game/hero/rank_record.h"
#include "support/yard.h"

namespace iron {
namespace {

using testing::ElementsAre;

constexpr int kIronSword = 22;

std::vector<double> totals(const HeroData& data) {
    // The factor 1.0 turns the whole-number totals into double, since an int variable may not be
    // narrowed inside braces.
    return {1.0 * data.totalHP(), 1.0 * data.totalMP(), data.attack(), data.defense(), data.speed()};
}

std::vector<std::string> fieldsOf(const std::string& record) {
    std::vector<std::string> fields;
    std::istringstream text(record);
    // Empty fields between two bars are kept, so an index equals a field's place in the record.
    // The closing bar adds no extra field at the end.
    for (std::string field; std::getline(text, field, '|');)
        fields.push_back(field);
    return fields;
}

TEST(HeroData, TotalsFollowLevelVipPassivesGemsAndTraining) {
    Yard yard(kRoleLiu, 10);
    HeroData& data = yard.data();
    EXPECT_THAT(totals(data), ElementsAre(560, 360, 46, 19, 5));
    data.vip = 23;
    // This vip value adds a tenth, and fractions are dropped except for speed: 46 becomes 50.6 and
    // shows as 50. The value 16 below adds nothing.
    EXPECT_THAT(totals(data), ElementsAre(616, 396, 50, 21, 5.5));
    data.vip = 16;
    EXPECT_THAT(totals(data), ElementsAre(560, 360, 46, 19, 5));

    // HP (560 x 1.25 + 100 + 20) x 1.1; attack 46 x 1.24 + 0.5; defence 19.1 x 1.25.
    yard.hero().skill(SkillSlot::PassiveHP).level = yard.hero().skill(SkillSlot::PassiveDefence).level = 4;
    data.additionalHealthPoint = 100;
    data.cultureHp = 20;
    data.addbuffhp = 0.1;
    data.cultureAttack = 0.5;
    const auto& sword = data.bagsData->usedArray[kSlotSword] = Equipment::create(kIronSword, 0);
    // The unknown gem name must be skipped without spoiling the other two.
    sword->stoneArr = {"Jiagongji6", "Jiasudu1", "NoSuchGem"};
    data.Getstoneproperty();
    // Repeated on purpose: gem bonuses must be replaced, not added a second time.
    data.Getstoneproperty();
    EXPECT_THAT(totals(data), ElementsAre(902, 360, 57.5, 23, 6.5));
    // The record keeps the fraction that attack() drops: 57.04 plus 0.5 is written as 57.54, while
    // the total above reads 57 plus 0.5.
    EXPECT_EQ(fieldsOf(data.rankOb())[4], "57.54");
}

TEST(HeroData, EachClassPassiveServesItsOwnHero) {
    Yard yard(kRoleLiu);
    // One row for each role, holding dodge, crit and attack. The same passive raises a different
    // one of them for each hero.
    const std::vector<double> expected[]{{0.15, 0, 46}, {0, 0.15, 68}, {0, 0, 65}};
    for (int role = 0; role < kRoleCount; ++role) {
        yard.bring(role, 10);
        yard.hero().skill(SkillSlot::ClassPassive).level = 4;
        EXPECT_EQ((std::vector{yard.data().dodge(), yard.data().crit(), yard.data().attack()}),
                  expected[role]);
    }
}

TEST(HeroData, ExperienceCrossesSeveralLevelsAtOnce) {
    Yard yard(kRoleLiu);
    HeroData& data = yard.data();
    data.setCurrentHP(1);
    // Two levels use up 250 of the 257 points and leave 7. Health was set to 1 just before, so the
    // 210 also shows that levelling refills it.
    data.setCurrentEXP(257);
    EXPECT_THAT(
        (std::vector<double>{1.0 * data.level(), data.currentEXP(), 1.0 * data.skillpoint, data.currentHP()}),
        ElementsAre(3, 7, 2, 210));
    EXPECT_EQ(data.cultureNum, 3);
    EXPECT_TRUE(yard.sees("技能点+1"));
}

TEST(HeroData, SetEffectsSaveTheLivingOnly) {
    Yard yard(kRoleLiu);
    HeroData& data = yard.data();
    data.additionalHealthPoint = 1890; // 2000 in all.
    data.addHealthregain = data.addInvincible = true;

    data.setCurrentHP(500.9);
    // The fraction goes first, then 800 is added, two fifths of the 2000 maximum: 500 becomes
    // 1300. The healing alone answers this drop.
    EXPECT_EQ(data.currentHP(), 1300);
    EXPECT_FALSE(yard.hero().iAmSuperMan);
    data.setCurrentHP(799);
    EXPECT_EQ(yard.hero().beAttack(5000), 0);
    // Lets the invincibility run out, so that the next drop can show whether it would start again.
    yard.step(300);
    data.setCurrentHP(700);
    EXPECT_FALSE(yard.hero().iAmSuperMan) << "once in a stage";

    // The effect is made available again, so its absence after the blow is due to the hero's death
    // and not to having been used up.
    data.isInvincibel = false;
    yard.hero().beAttack(5000);
    EXPECT_TRUE(yard.hero().isDead());
    EXPECT_EQ(data.currentHP(), 0);
    EXPECT_EQ(data.addHealthregainNum, 2);
    EXPECT_FALSE(yard.hero().iAmSuperMan);
}

TEST(RankRecord, MatchesFiguresWorkedOutByHand) {
    Yard yard(kRoleLiu);
    EXPECT_EQ(
        yard.data().rankOb(),
        "刘备|1|-2*-2*-2*-2*-2*-2*-2*-2*-2*|0|10|2|0|110|90|0|5|0|0|0|0|0|0|1|0|0|0|0|0|0|0|0|0|0|0|413|");
    yard.data().setLevel(10);
    EXPECT_EQ(yard.data().rankScore(), 656);

    yard.bring(kRoleGuan);
    HeroData& data = yard.data();
    data.additionalCrit = 0.02;
    data.vip = 11;
    yard.hero().skill(SkillSlot::ClassPassive).level = 1;
    const auto& sword = data.bagsData->usedArray[kSlotSword] = Equipment::create(kIronSword, 1, 3);
    sword->stoneArr[0] = "Jiagongji3";
    sword->forging = 10;
    // The number is written with all its digits, unrounded, as the nearest double prints.
    EXPECT_EQ(fieldsOf(data.rankOb())[6], "0.052500000000000005");
    EXPECT_EQ(fieldsOf(data.rankOb())[2], "-2*-2*-2*-2*-2*22$1$3$16$Jiagongji3,,,,$10*-2*-2*-2*");

    const RankRecord read = parseRankRecord(data.rankOb());
    EXPECT_EQ(read.role, kRoleGuan);
    EXPECT_EQ(read.vip, 11);
    EXPECT_THAT(read.skillLevels, ElementsAre(0, 0, 0, 0, 1, 1, 0, 0, 0, 0));
    // Reading back has to restore the quality, stars and forging, as they all feed the property
    // compared here.
    EXPECT_EQ(read.worn[kSlotSword]->property(), sword->property());
    EXPECT_EQ(read.worn[kSlotSword]->stoneArr, sword->stoneArr);
}

TEST(RankRecord, BringsHostileValuesInsideTheirTables) {
    Equipments::getInstance().init();
    // An empty text still gives a usable record at level 1, but no role.
    const RankRecord empty = parseRankRecord("");
    EXPECT_FALSE(empty.role);
    EXPECT_EQ(empty.level, 1);

    // Each field breaks a different rule: numbers beyond their range, negative, fractional, not
    // numbers or infinite, unknown items and gems, and more gems than the five places.
    const RankRecord record = parseRankRecord("张飞|1e99|22$99$-4$0$HeroData,Jiahp7,Jiahp6,,,,,Jiamp0$1e9*"
                                              "9999$0$0*$$$*|-13||||||||||9|-1|x|2.9||||||"
                                              "|nan|inf|-5|12.5");
    EXPECT_EQ(record.level, RankRecord::kMaxLevel);
    EXPECT_EQ(record.vip, 0);
    // 9 is cut to 4, -1 and x become 0, and 2.9 becomes 2. Training is treated alike: nan and -5
    // give 0, while inf gives the maximum.
    EXPECT_THAT(record.skillLevels, ElementsAre(4, 0, 0, 2, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(
        (std::vector{record.cultureAttack, record.cultureDefense, record.cultureHp, record.cultureMp}),
        ElementsAre(0, RankRecord::kMaxTraining, 0, 12.5));
    EXPECT_EQ(std::ranges::count(record.worn, nullptr), kWornSlotCount - 1);
    const auto& sword = record.worn[kSlotSword];
    ASSERT_TRUE(sword) << "an item lands in the slot of its own kind";
    EXPECT_THAT((std::vector{sword->index, sword->starLevel, sword->forging}),
                ElementsAre(2, 0, kMaxForging));
    // Unknown gems leave their place empty instead of moving the next one forward, so the known
    // gem stays third. The gem in eighth place is dropped.
    EXPECT_THAT(sword->stoneArr, ElementsAre("", "", "Jiahp6", "", ""));
}

TEST(Costume, CoversTheArmourButNotTheWeaponUnlessHidden) {
    Equipments::getInstance().init();
    PackageData bags;
    for (const int id : {kIronSword, 10, 19, 58}) { // Sword 2, coat 3, trousers 5, costume 7.
        const auto piece = Equipment::create(id, 0);
        bags.usedArray[piece->data->slot()] = piece;
    }
    const auto looks = [&bags] {
        const Outfit outfit = outfitOf(bags);
        return std::vector{outfit.weapon, outfit.hat, outfit.coat, outfit.shoes};
    };
    EXPECT_THAT(looks(), ElementsAre(2, 7, 7, 7));
    bags.isYinCang = true;
    // With the costume hidden, the coat shows again as 3, while hat and shoes fall back to 1
    // because none are worn. The trousers do not show in either case.
    EXPECT_THAT(looks(), ElementsAre(2, 1, 3, 1));
}

} // namespace
} // namespace iron
