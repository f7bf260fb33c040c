/*
 * Checks the rules of play that need no running scene: scores and stars, opening of levels, daily
 * plays, dungeon waits and tokens, card draws and gift codes. Times, rolls and fractions are
 * passed in, so the outcomes can be worked out by hand. Profiles are local to their cases, while
 * the stage counters are static and shared, so the score case sets the ones it relies on.
 */
#include "game/goods/meteria.h"
#include "game/goods/package_data.h"
#include "game/hero/hero_data.h"
#include "game/levelflow/card_pool.h"
#include "game/levelflow/gift_code.h"
#include "game/levelflow/play_rules.h"
#include "game/levelflow/stage_counters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace iron {
namespace {

using testing::ElementsAre;
using Goods = std::pair<int, int>;

// Months count from zero, so 11 is December. This is ninety seconds before the new year, which
// makes the wait below cross day, month and year.
constexpr DateTime kNewYearsEve{2026, 11, 31, 23, 58, 30};

std::vector<Goods> goodsOf(const std::vector<RewardRow>& rows) {
    std::vector<Goods> goods;
    goods.reserve(rows.size());
    for (const RewardRow& row : rows) {
        goods.emplace_back(row.id, row.count);
    }
    return goods;
}

TEST(PlayRules, ScoreAndStars) {
    StageCounters::comtime = 300;
    StageCounters::maxcombonum = 25;
    StageCounters::beattack = 4;
    StageCounters::diecon = 2;
    EXPECT_EQ(runScore(), 3085);
    // Each unit of time costs one point: 3085 - 2585 = 500.
    StageCounters::comtime += 2585;
    EXPECT_EQ(runScore(), 500);
    // By now the time would have eaten up the score, so it falls into a range from 200 to just
    // below 500 instead of going negative.
    StageCounters::comtime += 9000;
    EXPECT_THAT(runScore(), testing::AllOf(testing::Ge(200), testing::Lt(500)));
    for (const auto& [score, stars] :
         {Goods{999, 1}, {1000, 2}, {1999, 2}, {2000, 3}, {3000, 4}, {4100, 4}}) {
        EXPECT_EQ(starsFor(score), stars) << score;
    }
}

TEST(PlayRules, OnlyTheFurthestStoryLevelOpensAnother) {
    // Furthest level open, level cleared, furthest level afterwards. Replaying 2 with 5 open
    // changes nothing, 10 is the last that can be opened this way, and clearing 11 does not count
    // towards the story.
    for (const auto& [open, cleared, after] :
         {std::array{3, 3, 4}, {5, 2, 5}, {9, 9, 10}, {10, 10, 10}, {4, 11, 4}}) {
        HeroData profile;
        profile.openLevel = open;
        unlockNextLevel(profile, cleared);
        EXPECT_EQ(profile.openLevel, after) << cleared;
    }
}

TEST(PlayRules, AClearCountsItsPlayAndKeepsTheBestScoreOfItsMode) {
    HeroData profile;
    // The third number is the mode and the last the score. Mode 3 leaves the extra modes shut; the
    // clear in mode 2 opens them.
    recordClear(profile, {4, 4, 3, 900}, kNewYearsEve);
    EXPECT_FALSE(extraModesOpen(profile, 4));
    recordClear(profile, {4, 4, 2, 800}, kNewYearsEve);
    recordClear(profile, {4, 4, 2, 700}, kNewYearsEve);
    recordClear(profile, {16, 16, 2, 600}, kNewYearsEve);
    EXPECT_TRUE(extraModesOpen(profile, 4));
    // The three clears of level 4 count together, whatever their mode.
    EXPECT_EQ(playsToday(profile, 4), 3);
    // Level 4 sits at index 3. Modes 3 and 2 keep separate scores, and the later 700 does not
    // replace 800.
    EXPECT_EQ(profile.hardScore[3], 900);
    EXPECT_EQ(profile.highestScore[3], 800);
    EXPECT_EQ(profile.highestScore[kFifthDungeonScore], 600);
    EXPECT_EQ(profile.fbReplyTime, "");
    EXPECT_FALSE(profile.baimafubenopen);
}

TEST(PlayRules, TheSecondDungeonStartsAWaitAndLeadsToTheFifth) {
    HeroData profile;
    recordClear(profile, {11, 11, 2, 900}, kNewYearsEve);
    EXPECT_EQ(profile.fbReplyTime, "2026:11:31:23:58:30");
    EXPECT_EQ(playsToday(profile, 11), 0); // Its entries are counted, not its clears.
    // From 23:58:30 to 00:01:00 is 150 seconds, and 210 remain, so the whole wait is 360 seconds.
    // At 00:04:31, 361 have passed: no wait is left and the stamp is wiped.
    EXPECT_EQ(secondDungeonWait(profile, {2027, 0, 1, 0, 1, 0}), 210'000);
    EXPECT_EQ(secondDungeonWait(profile, {2027, 0, 1, 0, 4, 31}), std::nullopt);
    EXPECT_EQ(profile.fbReplyTime, "");
    // A word, one part too few, one too many and a number too large for an int: such stamps count
    // as no wait.
    for (const char* stamp : {"soon", "2026:11:31:23:58", "2026:11:31:23:58:30:1", "99999999999:1:1:1:1:1"}) {
        profile.fbReplyTime = stamp;
        EXPECT_EQ(secondDungeonWait(profile, kNewYearsEve), std::nullopt) << stamp;
    }
    // Level 11 sits at index 10. With this count at 3, a clear starts no new wait.
    profile.levelTotalTime[10][1] = 3;
    recordClear(profile, {11, 11, 2, 900}, kNewYearsEve);
    EXPECT_EQ(profile.fbReplyTime, "");

    EXPECT_FALSE(discoverFifthDungeon(profile));
    profile.bagsData->setMeteria2Special(*makeMeteria(material::Baimatoken, 2));
    EXPECT_TRUE(discoverFifthDungeon(profile));
    EXPECT_FALSE(hasTokensFor(profile, 16));
    // Entering level 15 uses up both tokens, which were too few for 16. The discovery outlasts
    // them, as the last check shows.
    payTokensFor(profile, 15);
    EXPECT_THAT(profile.bagsData->specialArray, testing::IsEmpty());
    EXPECT_TRUE(discoverFifthDungeon(profile));
}

TEST(CardPool, AnOfferedRowsShareGoesToTheRowBeforeIt) {
    // The draw takes its rolls from this list in turn, which fixes the offer; at(0) throws should
    // it ask for more than six.
    std::vector rolls{0, 89, 1340, 417, 516, 90};
    const auto offer = Getfivegoods([&](int total) {
        // The total stays the same at each roll, because the share of an offered row passes to
        // another row instead of dropping out.
        EXPECT_EQ(total, 1341);
        const int roll = rolls.at(0);
        rolls.erase(rolls.begin());
        return roll;
    });
    EXPECT_THAT(goodsOf(offer), ElementsAre(Goods{1001, 10}, Goods{1091, 1}, Goods{1020, 100}, Goods{1005, 3},
                                            Goods{1001, 100}));
}

TEST(CardPool, ThePrizeIsPickedByWeightAndLeavesTheOffer) {
    std::vector<RewardRow> offer{{1, 1, 90}, {2, 1, 100}, {3, 1, 1}, {4, 1, 50}, {5, 1, 2}};
    // The weights add up to 243. 190.5 lies just past 90 + 100, inside the third row's single
    // unit. The fraction 1.5 on the next line is out of range and must still give a row.
    EXPECT_EQ(takePrize(offer, 190.5 / 243).id, 3);
    EXPECT_EQ(takePrize(offer, 1.5).id, 2);
    EXPECT_THAT(goodsOf(offer), ElementsAre(Goods{1, 1}, Goods{4, 1}, Goods{5, 1}));
}

TEST(GiftCode, ItsThirteenthCharacterTellsItsLength) {
    // The thirteenth character says how many must follow: 3 and 007 give 7, while 3 and 0070 do
    // not fit. Characters are counted, not bytes, as the Chinese code shows. Of 4x5 the leading 4
    // is read, and a lone x gives 0.
    const std::pair<const char*, std::optional<int>> cases[]{
        {"ABCDEFGHIJKL3007", 7},   {"铁誓关DEFGHIJKL212", 12}, {"ABCDEFGHIJKL34x5", 4}, {"ABCDEFGHIJKL1x", 0},
        {"ABCDEFGHIJKL30070", {}}, {"ABCDEFGHIJKL0", {}},      {"ABCDEFGHIJKLx1", {}},  {"short", {}}};
    for (const auto& [code, event] : cases) {
        EXPECT_EQ(giftEventId(code), event) << code;
    }
}

TEST(GiftCode, GoodsAreReadWithSuspicion) {
    // Entries without a number, with a negative or an oversized one are skipped without spoiling
    // the rest. The last one is dropped because no bar closes it.
    EXPECT_THAT(goodsOf(parseGoods("1001:5|junk|1002:-3|7:|1003:99999999999|1004:2|1005:1")),
                ElementsAre(Goods{1001, 5}, Goods{1004, 2}));
    const std::string data =
        R"("Data":[{"Sure":"1:1|"},{"Sure":"2:1|","Random":[{"Data":"3:1|"},{"Data":"4:1|"}]},7]})";
    EXPECT_THAT(goodsOf(*GiftAnswer::goods(R"({"Role":10000,)" + data, 0, 0.5)), ElementsAre(Goods{1, 1}));
    // Role 1 takes the second entry: its sure goods, and of the two random ones the fraction 0.5
    // picks the second.
    EXPECT_THAT(goodsOf(*GiftAnswer::goods(R"({"Role":1,)" + data, 0, 0.5)),
                ElementsAre(Goods{2, 1}, Goods{4, 1}));
    // In turn: an entry that is no object, one past the end, no role, no data, an array and broken
    // text.
    for (const std::string& answer : std::vector<std::string>{R"({"Role":2,)" + data, R"({"Role":3,)" + data,
                                                              "{" + data, R"({"Role":0})", "[]", "{"}) {
        EXPECT_FALSE(GiftAnswer::goods(answer, 0, 0)) << answer;
    }
}

} // namespace
} // namespace iron
