/*
 * Checks how spent challenges come back, ten minutes apiece and at most two in store. Between
 * visits the time is taken from the device's clock, which the fixture replaces; on screen it is
 * counted in updates.
 */
#include "game/hero/hero_data.h"
#include "game/pk/challenge_count.h"
#include "platform/device_clock.h"

#include <gtest/gtest.h>

namespace iron {
namespace {

class Challenges : public testing::Test {
protected:
    Challenges() {
        DeviceClock::setSource(
            [this] { return DeviceClock::toMs({.year = 2026, .hours = 9}) + seconds * 1000; });
    }
    // The source captures this, so it must be taken out before the fixture is gone.
    ~Challenges() override { DeviceClock::setSource({}); }

    std::int64_t seconds = 0;
};

void tick(ChallengeCount& count, int times) {
    // Thirty updates make one second.
    for (int frame = 0; frame < times * 30; ++frame)
        count.update();
}

TEST_F(Challenges, ComeBackBetweenVisitsByTheDevicesClock) {
    struct Case {
        int spent, secondsLater, left;
        std::string countdown;
    };
    // Two spent and 720 seconds gone: one is back after 600, and 120 of the next 600 have run,
    // leaving 8:0. Seconds are not padded. A clock set back by 150 lengthens the wait to 750
    // seconds, or 12:30.
    for (const Case& each : {Case{0, 0, 2, ""},
                             {1, 240, 1, "6:0"},
                             {1, 600, 2, ""},
                             {2, 599, 0, "0:1"},
                             {2, 720, 1, "8:0"},
                             {2, 1200, 2, ""},
                             {1, -150, 1, "12:30"}}) {
        HeroData profile;
        ChallengeCount visit(profile);
        for (int i = 0; i < each.spent; ++i)
            EXPECT_TRUE(visit.spend());
        seconds += each.secondsLater;
        EXPECT_EQ(ChallengeCount(profile).text(),
                  "可挑战次数:" + std::to_string(each.left) + "/2" +
                      (each.countdown.empty() ? "" : "   挑战次数回复时间:  " + each.countdown));
    }
}

TEST_F(Challenges, ComeBackOnScreenOneAfterTheOther) {
    HeroData profile;
    ChallengeCount count(profile);
    EXPECT_TRUE(count.spend() && count.spend());
    EXPECT_FALSE(count.spend());
    // The price falls with the waiting time: 9 at the full ten minutes, 1 in the last second.
    EXPECT_EQ(count.price(), 9);
    tick(count, 599);
    EXPECT_TRUE(count.text().ends_with(" 0:1"));
    EXPECT_EQ(count.price(), 1);
    tick(count, 1);
    EXPECT_EQ(profile.pknum, 1);
    tick(count, 600);
    // Both are back by now, so restoring one more must not go beyond 2.
    count.restoreOne();
    EXPECT_EQ(profile.pknum, 2);
}

} // namespace
} // namespace iron
