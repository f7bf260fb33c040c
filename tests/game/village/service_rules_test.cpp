/*
 * Checks the prices, draws and timing behind the village's shop and lottery against worked
 * numbers. The rules take chances and times as arguments, so fixed values stand in for luck and
 * for the clock. The wheel alone keeps state and is advanced until it reports a stop.
 */
#include "game/village/lottery_rules.h"
#include "game/village/shop_rules.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace iron {
namespace {

using testing::ElementsAre;

TEST(ShopRules, AnUpgradeIsCreditedTheDaysLeft) {
    struct Case {
        int vip, daysAgo, target, price;
    };
    constexpr double kDay = 86'400'000;
    // From 21 to 2 each day left is worth 9, up to seven days: 117 at once, 162 after five days,
    // 180 once the credit is gone. A purchase dated ahead counts as one made now.
    for (const Case c : {Case{21, 0, 2, 117},
                         {21, 0, 5, 1137},
                         {22, 0, 3, 300},
                         {23, 0, 4, 370},
                         {24, 0, 5, 345},
                         {21, 5, 2, 162},
                         {21, 9, 2, 180},
                         {24, -400, 5, 345},
                         {0, 0, 2, 0},
                         {15, 0, 5, 0}}) {
        EXPECT_EQ(getVipUpmoney(wire::vipRows()[c.target - 1], c.vip, (1000 - c.daysAgo) * kDay, 1000 * kDay),
                  c.price)
            << c.vip << " to " << c.target << " after " << c.daysAgo;
    }
}

TEST(ShopRules, TheSecondSpecialStepsPastTheFirst) {
    EXPECT_THAT(drawSpecials(0.55, 0.19), ElementsAre("eq7", "eq1"));
    EXPECT_THAT(drawSpecials(0, 0.1), ElementsAre("eq1", "eq2"));
    EXPECT_THAT(drawSpecials(0.999999, 0.999999), ElementsAre("eq13", "eq14"));
}

TEST(LotteryRules, ADrawnRowLeavesItsShareToTheOneBefore) {
    // Out of 2088: 0 takes nothing; 95 is the first row's last value, and nothing once that row is gone.
    std::vector<double> values{0, 95, 95, 96, 2087};
    std::size_t next = 0;
    // The half keeps rounding from moving a draw into the next row. After the list runs out 2087
    // repeats and takes the last row left each time.
    const LotteryPrizes prizes =
        Gettengoods([&] { return (values[std::min(next++, values.size() - 1)] + 0.5) / 2088; });
    std::vector<std::string> rows;
    for (const auto& prize : prizes) {
        rows.push_back(fmt::format("{}x{}", prize.id, prize.count));
    }
    EXPECT_THAT(rows, ElementsAre("1001x10", "1001x100", "1023x1", "2003x1", "2002x3", "2002x2", "2002x1",
                                  "2001x10", "2001x5", "2001x3"));
}

TEST(LotteryRules, TheWinnerIsChosenByWeight) {
    const LotteryPrizes prizes{{.weight = 1}, {.weight = 6}, {.weight = 1}};
    // The weights add up to 8, so the slots meet at 1/8 and 7/8, and a limit belongs to the slot
    // above it. A chance of 1 lies past them all.
    for (const auto& [chance, slot] : {std::pair{0.124, 0}, {0.125, 1}, {0.875, 2}, {1.0, 1}}) {
        EXPECT_EQ(winningSlot(prizes, chance), slot) << chance;
    }
}

TEST(LotteryRules, EverySpinRestsOnItsWinnerInItsTime) {
    std::vector<int> frames;
    for (const int winner : {7, 8, 9, 0, 1, 2, 3, 4, 5, 6}) {
        WheelSpin spin(4, winner);
        // Counts the calls of advance, the final one included; the cap ends a spin that would not
        // stop.
        for (frames.push_back(1); !spin.advance() && frames.back() < 1000;) {
            ++frames.back();
        }
        EXPECT_EQ(spin.highlight(), winner);
    }
    EXPECT_THAT(frames, ElementsAre(168, 175, 191, 207, 228, 249, 275, 306, 342, 393));
}

} // namespace
} // namespace iron
