/*
 * Checks how a saved character record, a list of fields addressed by position, becomes a profile
 * and is written back. The tests start from a rich record, damage or shorten some fields, and look
 * at what isSoundRecord refuses and what readProfile repairs. Soundness is asked first, and only a
 * record that passes is read. Several tests also save the profile again, since a repaired record
 * must itself be sound and keep its repaired values.
 */
#include "game/account/character_record.h"

#include "support/outfitting.h"
#include "support/rich_record.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

namespace iron {
namespace {

using wire::Value;

constexpr double kDayMs = 86'400'000;

class CharacterRecord : public testing::Test {
protected:
    void SetUp() override { Equipments::getInstance().init(); }

    // Builds a new profile from the fields as they stand, so a test can change a field and load
    // again without traces of the last load.
    [[nodiscard]] std::unique_ptr<HeroData> load() const {
        auto profile = std::make_unique<HeroData>();
        EXPECT_TRUE(isSoundRecord(Value::list(fields)));
        readProfile(Value::list(fields), *profile);
        return profile;
    }

    Value::List fields = richRecord();
};

TEST_F(CharacterRecord, LiuBeiStoresHisHealBeforeHisArmour) {
    EXPECT_THAT(readRecordHead(Value::list(fields)).skills,
                testing::ElementsAre(1, 3, 2, 4, 2, 3, 4, 1, 2, 3));
    // The same stored list read for role 1 keeps its order, 1, 2, 3, 4; for the record's own hero
    // the second and third trade places.
    fields[0] = 1;
    EXPECT_THAT(readRecordHead(Value::list(fields)).skills,
                testing::ElementsAre(1, 2, 3, 4, 2, 3, 4, 1, 2, 3));
}

TEST_F(CharacterRecord, AnOldShortRecordLoadsWithItsDefaults) {
    // Drops field 27 and all after it, so whatever they hold must come from defaults.
    fields.resize(27);
    fields[1] = 60;
    fields[4] = 9;
    // An item of three entries, the third being its stars; it has no gem list at all.
    fields[15] = Value::list({Value::list({22, 1, 4})});
    fields[25] = Value::null();
    fields[26] = Value::list(Value::List(9, 500));

    const auto profile = load();
    EXPECT_EQ(profile->cultureNum, 70);
    EXPECT_EQ(profile->newPlayer, 1);
    EXPECT_EQ(profile->pk1Vs1Score, 5);
    EXPECT_EQ(profile->openLevel, 10);
    // Only nine scores were stored, so index 16 is filled with 0.
    EXPECT_EQ(profile->highestScore[16], 0);
    const Equipment& sword = *profile->bagsData->equipmentArray.at(0);
    EXPECT_EQ(sword.starLevel, 4);
    EXPECT_TRUE(sword.gems().empty());

    const Value written = getSaveArray({}, *profile);
    // Saving always writes the full layout: 27 fields grow to 84, and the nine scores to 21.
    EXPECT_EQ(written.size(), 84);
    EXPECT_EQ(written.at(26).size(), 21);
    EXPECT_TRUE(std::isnan(written.at(45).asNumber()));
}

TEST_F(CharacterRecord, VipLastsItsPeriod) {
    const auto now = static_cast<double>(DeviceClock::nowMs());
    struct Case {
        int stored;
        double granted;
        int loaded;
    };
    // The cases stay a day clear of each limit, so the clock moving on during the test cannot tip
    // them. Codes 3 and 1 load as 15 and 11 even with a grant date of 0, which makes a stored 15
    // lapse. Code 26 is unknown and gives 0 although granted just now.
    for (const auto& [stored, granted, loaded] :
         {Case{15, 0, 0}, Case{15, now - 59 * kDayMs, 15}, Case{3, 0, 15}, Case{1, 0, 11},
          Case{23, now - 29 * kDayMs, 23}, Case{23, now - 31 * kDayMs, 0}, Case{26, now, 0}}) {
        fields[20] = Value::list({stored, granted});
        EXPECT_EQ(load()->vip, loaded) << stored;
    }
}

TEST_F(CharacterRecord, ANewDayRefillsTheFreeRevives) {
    EXPECT_EQ(load()->freeReviveNum, 1);
    // An old date in this field makes the load count as a new day: free revives go from 1 to 2,
    // and shop updates from 2 to 5.
    fields[19] = Value::list({2015, 0, 5, 0, 0, 0});
    EXPECT_EQ(load()->freeReviveNum, 2);
    EXPECT_EQ(load()->shopUpdateNum, 5);
}

TEST_F(CharacterRecord, WhatCannotBeLoadedWholeIsRefused) {
    const std::vector<std::pair<int, Value>> damages{
        {0, 3},
        {1, 0},
        {2, 1e300},
        {2, std::nan("")},
        {3, "gold"},
        {15, Value::null()},
        {16, Value::list({Value::list({57, 0, 0})})},
        {17, Value::list({Value::list({"不存在", 1, 1})})},
        {18, Value::list({7})},
    };
    for (const auto& [field, damage] : damages) {
        // Each damage goes into its own copy, so every refusal is due to that one field.
        Value::List damaged = fields;
        damaged[field] = damage;
        EXPECT_FALSE(isSoundRecord(Value::list(damaged))) << field;
    }
}

/// A count below nothing loads as nothing, and is written so; the rich record's own counts are kept.
TEST_F(CharacterRecord, CountsBelowNothingLoadAsNothing) {
    // The lowest int has no positive counterpart in an int, so negating it would overflow. The
    // -1e18 below does not fit an int at all and has to be brought into range before it is
    // converted.
    constexpr int kLowest = std::numeric_limits<int>::min();
    struct Case {
        std::size_t field;
        Value damage;
        int (*count)(const HeroData&);
        int kept; ///< In the rich record.
        // What the damaged count loads as; only field 43, the duel score, falls back to something
        // else, 5.
        int loaded = 0;
    };
    const Case cases[] = {
        {21, kLowest, [](const HeroData& p) { return p.reviveGold; }, 17},
        {21, -1e18, [](const HeroData& p) { return p.reviveGold; }, 17},
        {22, Value::list({-5, kLowest}), [](const HeroData& p) { return p.freeReviveNum; }, 1},
        {22, Value::list({-5, kLowest}), [](const HeroData& p) { return p.shopUpdateNum; }, 2},
        {31, -1, [](const HeroData& p) { return p.signNum; }, 12},
        {36, kLowest, [](const HeroData& p) { return p.cultureNum; }, 9},
        {41, -2, [](const HeroData& p) { return p.pk1Vs1Win; }, 41},
        {42, -2, [](const HeroData& p) { return p.pk1Vs1Lost; }, 42},
        {43, -7, [](const HeroData& p) { return p.pk1Vs1Score; }, 43, 5},
        {61, kLowest, [](const HeroData& p) { return p.prestige; }, 61},
        {67, -1, [](const HeroData& p) { return p.todaylotterynum; }, 6},
        {69, kLowest, [](const HeroData& p) { return p.skillpoint; }, 7},
        {70, -1, [](const HeroData& p) { return p.resetskillnum; }, 8},
        {71, -1, [](const HeroData& p) { return p.buyskillpointnum; }, 9},
        {80, kLowest, [](const HeroData& p) { return p.pknum; }, 1},
        {26, Value::list({-300}), [](const HeroData& p) { return p.highestScore[0]; }, 100},
        {28, Value::list({kLowest}), [](const HeroData& p) { return p.easyScore[0]; }, 200},
        {29, Value::list({-1}), [](const HeroData& p) { return p.hardScore[0]; }, 300},
        {72, Value::list({Value::list({1, kLowest, 3})}),
         [](const HeroData& p) { return p.levelTotalTime[0][1]; }, 2},
    };
    for (const Case& damaged : cases) {
        // Shows first that the count really reads this field. Otherwise a function looking at some
        // unrelated zero would pass the check after the damage.
        EXPECT_EQ(damaged.count(*load()), damaged.kept) << "field " << damaged.field;
        const Value kept = fields[damaged.field];
        fields[damaged.field] = damaged.damage;
        const auto profile = load();
        EXPECT_EQ(damaged.count(*profile), damaged.loaded) << "field " << damaged.field;
        HeroData reloaded;
        readProfile(getSaveArray({}, *profile), reloaded);
        EXPECT_EQ(damaged.count(reloaded), damaged.loaded) << "field " << damaged.field << ", saved again";
        // Puts the field back, so that damages do not pile up from case to case.
        fields[damaged.field] = kept;
    }
}

TEST_F(CharacterRecord, GemListsAreMadeFiveKnownGems) {
    // An unknown name, a number where a name belongs, one good gem, two empty places and a sixth
    // entry too many. The good gem keeps its third place, the bad ones turn empty and the sixth is
    // cut off.
    const Value gems = Value::list({"Jiahp9", 4, "Jiamp2", "", "", "Jiahp0"});
    fields[15] = Value::list({Value::list({26, -1, 99, 0, 0, gems, Value::list({true}), 1000})});
    const auto sword = load()->bagsData->equipmentArray.at(0);
    EXPECT_THAT(sword->stoneArr, testing::ElementsAre("", "", "Jiamp2", "", ""));
    // Stars out of range are dropped to 0, not capped, whereas a forging of 1000 is cut to 100.
    EXPECT_EQ(sword->starLevel, 0) << "No smithy gives 99 stars.";
    EXPECT_EQ(sword->forging, 100);
}

/// The value with one of its parts, at any depth, replaced or cut off.
Value mutated(const Value& value, std::mt19937& random) {
    static const Value::List kOdd{Value(), Value::null(), -1, 0, 1e18, -1e18, std::nan(""), "", "Jiahp3",
                                  true,    Value::list(), 141};
    // A value without parts can only be replaced, which also ends the recursion. One with parts is
    // replaced whole one time in eight.
    if (value.size() == 0 || random() % 8 == 0) {
        return kOdd[random() % kOdd.size()];
    }
    Value::List items = value.items();
    // Half of the changes go to the item lists, where most can go wrong.
    const std::size_t at = items.size() > 22 && random() % 2 ? 15 + random() % 8 : random() % items.size();
    if (random() % 8 == 0) {
        // Cuts the list off before the chosen place; at 0 nothing is left of it.
        items.resize(at);
    } else {
        items[at] = mutated(items[at], random);
    }
    return Value::list(items);
}

TEST_F(CharacterRecord, AMutatedRecordIsRefusedOrLoadsIntoASoundOne) {
    // The fixed seed and plain remainders give the same 2000 records in every run, so a failing
    // round can be repeated.
    std::mt19937 random(7);
    int loaded = 0;
    for (int round = 0; round < 2000; ++round) {
        const Value record = mutated(mutated(Value::list(fields), random), random);
        if (isSoundRecord(record)) {
            HeroData profile;
            readProfile(record, profile);
            ASSERT_TRUE(isSoundRecord(getSaveArray(readRecordHead(record), profile))) << "round " << round;
            ++loaded;
        }
    }
    // Both bounds keep the test meaningful: if nearly all records were refused, or nearly all
    // loaded, one of the two outcomes would hardly be tried.
    EXPECT_GT(loaded, 200);
    EXPECT_LT(loaded, 1800);
}

} // namespace
} // namespace iron
