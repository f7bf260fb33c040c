/*
 * Checks the lines that describe a piece of equipment: its value split into parts, its bonuses,
 * and the block for its set, whose lines light up according to what the hero wears.
 */
#include "game/bag/equipment_texts.h"

#include "support/outfitting.h"

#include <gmock/gmock.h>

namespace iron {
namespace {

using testing::ElementsAre;

std::vector<bool> reached(const SetBlock& block) {
    std::vector<bool> flags;
    flags.reserve(block.lines.size());
    for (const auto& line : block.lines) {
        flags.push_back(line.reached);
    }
    return flags;
}

TEST(EquipmentTexts, TellTheValueByItsParts) {
    const auto sword = piece(24, 1);
    EXPECT_EQ(baseValueLine(*sword), "基本攻击:40");
    // Forging adds 4 to the base of 40. The star level below adds 10, which is put between the
    // two, so the forging share stays last.
    sword->forging = 10;
    EXPECT_EQ(baseValueLine(*sword), "基本攻击:40+4");
    sword->starLevel = 3;
    EXPECT_EQ(baseValueLine(*sword), "基本攻击:40+10+4");
    EXPECT_EQ(baseValueLine(*piece(111)), "");
    EXPECT_EQ(typeText(*piece(60)), "刘备·时装");
    EXPECT_THAT(bonusLines(piece(115)->bonus()), ElementsAre("附加防御力:50", "附加闪避率:7%"));
}

TEST(EquipmentTexts, EveryBonusOfTheCatalogHasAShortLine) {
    Equipments::getInstance().init();
    for (const EquipmentData& record : Equipments::getInstance().records()) {
        for (const StatBonus& bonus : record.additionalProperty) {
            EXPECT_EQ(bonusLines(bonus).size(), bonus.entries().size()) << record._name;
            // A point in a line would mean an unrounded number, so each bonus has to print as a
            // whole one.
            EXPECT_THAT(bonusLines(bonus), testing::Each(testing::Not(testing::HasSubstr("."))))
                << record._name;
        }
    }
}

TEST(EquipmentTexts, OnlyAWornPieceLightsItsSet) {
    HeroData profile;
    const PackageData& bags = *profile.bagsData;
    const auto helmet = putOn(profile, 138);
    putOn(profile, 139);
    putOn(profile, 140);
    // All three pieces are worn, which lights the first two lines, the second being the one for 3
    // pieces.
    const SetBlock worn = setBlockOf(*helmet, bags);
    EXPECT_EQ(worn.title, "[套装:烈日]:(3/3)");
    EXPECT_THAT(reached(worn), ElementsAre(true, true, false, false));
    EXPECT_EQ(worn.lines[1].text, "(3件):防御增加 15%。");
    // Three pieces of this set are worn, yet the count is 0 because piece 141 itself is not.
    EXPECT_EQ(setBlockOf(*piece(141), bags).title, "[套装:烈日]:(0/3)");
    EXPECT_EQ(setBlockOf(*piece(9, 1), bags).title, "");

    const auto ring = putOn(profile, 111);
    putOn(profile, 112);
    putOn(profile, 113);
    // For this set it is the fourth line that asks for 3 pieces, and it lights without the ones
    // above it.
    EXPECT_THAT(reached(setBlockOf(*ring, bags)), ElementsAre(false, false, false, true));
    EXPECT_EQ(setBlockOf(*ring, bags).lines[3].text, "(3件):每关在血量小于30%的时自动回复800血量共三次。");
}

} // namespace
} // namespace iron
