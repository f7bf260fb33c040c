/*
 * Checks what a change of date does to a profile: sign-ins and daily counters in one test, revives
 * in the other. The date is passed in, and the last one seen is kept in the profile, so the order
 * of calls decides what counts as a new day.
 */
#include "game/village/new_day.h"

#include "game/hero/hero_data.h"

#include <gtest/gtest.h>

namespace iron {
namespace {

TEST(NewDay, CountsSignInsFromLevelTenAndStartsEachMonthAfresh) {
    struct Case {
        int level;
        const char* last;
        int signNum;
        bool claimed;
        bool reset;
    };
    // The same date changes nothing, and the day before adds one sign-in. Another month, or no
    // date at all, starts again at 1 and clears the claims; "11.15" shows that the whole month is
    // compared. Below level 10 only the date and the daily counter change.
    for (const Case& each : {Case{10, "1.15", 4, true, false},
                             {10, "1.14", 5, true, true},
                             {10, "11.15", 1, false, true},
                             {10, "", 1, false, true},
                             {9, "0.3", 4, true, true}}) {
        SCOPED_TRACE(each.last);
        HeroData profile;
        profile.setLevel(each.level);
        profile.signTime = each.last;
        profile.signNum = 4;
        profile.signlinqu[0] = true;
        profile.levelTotalTime[12][1] = 3;
        applyDailyReset(profile, 1, 15);
        EXPECT_EQ(profile.signTime, "1.15");
        EXPECT_EQ(profile.signNum, each.signNum);
        EXPECT_EQ(profile.signlinqu[0], each.claimed);
        EXPECT_EQ(profile.levelTotalTime[12][1], each.reset ? 0 : 3);
    }
}

TEST(NewDay, TopsRevivesUpOnceADayButNotOnTheFirst) {
    HeroData profile;
    profile.vip = 23;
    profile.reviveGold = 1;
    // The first call only notes the day, and a later hour of that day adds nothing.
    checkGetReviveGold(profile, {2026, 0, 31, 8});
    checkGetReviveGold(profile, {2026, 0, 31, 23});
    EXPECT_EQ(profile.reviveGold, 1);
    // Months count from 0, so this is the day after the 31st.
    checkGetReviveGold(profile, {2026, 1, 1});
    EXPECT_EQ(profile.reviveGold, 3);
    EXPECT_EQ(profile.freeReviveNum, 2);
    profile.reviveGold = 5;
    checkGetReviveGold(profile, {2026, 1, 2});
    // Topping up fills to 3 and does not lower a larger stock.
    EXPECT_EQ(profile.reviveGold, 5);
}

} // namespace
} // namespace iron
