/*
 * Keeps the rules on entering stages and scoring them, over the lasting HeroData and the counters
 * of the current run. recordClear() writes the day's plays, the second dungeon's time stamp and
 * the best scores; the other functions read these back to decide what is open, how long to wait
 * and what a run costs.
 */
#include "game/levelflow/play_rules.h"

#include "game/enemy/dungeon_rules.h"
#include "game/goods/meteria.h"
#include "game/goods/package_data.h"
#include "game/hero/hero_data.h"
#include "game/levelflow/stage_counters.h"
#include "platform/random.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>

namespace iron {
namespace {

using namespace stage_number;

// Any clear passes this, as runScore() starts at 200.
constexpr int kScoreThatOpensModes = 10;
constexpr int kPerfectScore = 3600;
constexpr int kLowestEarnedScore = 500;
constexpr int kConsolationScore = 200;

/// As the clock on the wall reads, so that a wait runs by what the player sees.
std::int64_t wallClockMs(const DateTime& time) {
    using namespace std::chrono;
    const year_month month = year(time.year) / January + months(time.month);
    // Days and smaller units are added as durations, so a field beyond its range carries over: 90
    // minutes count as an hour and a half.
    const auto instant = sys_days(month / 1) + days(time.day - 1) + hours(time.hours) +
                         minutes(time.minutes) + seconds(time.seconds);
    return duration_cast<milliseconds>(instant.time_since_epoch()).count();
}

std::optional<DateTime> parseStamp(const std::string& stamp) {
    DateTime time;
    char more = 0;
    // The final %c catches trailing text: a seventh value read means the stamp is malformed, just
    // like fewer than six.
    const int read = std::sscanf(stamp.c_str(), "%4d:%2d:%2d:%2d:%2d:%2d%c", &time.year, &time.month,
                                 &time.day, &time.hours, &time.minutes, &time.seconds, &more);
    return read == 6 ? std::optional(time) : std::nullopt;
}

} // namespace

int playsToday(const HeroData& profile, int stage) {
    return stage >= 1 && stage <= kFourthDungeon ? profile.levelTotalTime[stage - 1][1] : 0;
}

bool extraModesOpen(const HeroData& profile, int level) {
    return std::max(profile.easyScore.at(level - 1), profile.highestScore.at(level - 1)) >
           kScoreThatOpensModes;
}

std::array<int, 21>& bestScores(HeroData& profile, int mode) {
    // Every mode but 1 and 3 shares highestScore, 0 included.
    return mode == 1 ? profile.easyScore : mode == 3 ? profile.hardScore : profile.highestScore;
}

void unlockNextLevel(HeroData& profile, int levelIndex) {
    if (levelIndex >= profile.openLevel && levelIndex < kLastLevel) {
        profile.openLevel = levelIndex + 1;
    }
}

int tokenCost(int stage) {
    // The first tier costs 1 token, and each stage number after it one more.
    return stage >= kFirstTier && stage <= kThirdTier ? stage - kFirstTier + 1 : 0;
}

bool hasTokensFor(const HeroData& profile, int stage) {
    return profile.bagsData->countOf(material::Baimatoken) >= tokenCost(stage);
}

void payTokensFor(HeroData& profile, int stage) {
    if (const int cost = tokenCost(stage); cost > 0) {
        profile.bagsData->spend(material::Baimatoken, cost);
    }
}

bool discoverFifthDungeon(HeroData& profile) {
    // Once set, the flag stays, even when the tokens are spent.
    profile.firstEnterFb5 |= profile.baimafubenopen && hasTokensFor(profile, kFirstTier);
    return profile.firstEnterFb5;
}

std::optional<std::int64_t> secondDungeonWait(HeroData& profile, const DateTime& now) {
    if (const auto cleared = parseStamp(profile.fbReplyTime)) {
        // 100 seconds after the clear, 260,000 ms are left. Exactly at the end the answer is 0,
        // which still counts as waiting.
        if (const auto left = kSecondDungeonWaitMs - (wallClockMs(now) - wallClockMs(*cleared)); left >= 0) {
            return left;
        }
    }
    profile.fbReplyTime.clear();
    return std::nullopt;
}

int runScore() {
    // 400 seconds, a combo of 56, 6 hits and 1 death give 3600 - 400 + 56 - 60 - 100 = 3096.
    const int score = kPerfectScore - StageCounters::comtime + StageCounters::maxcombonum -
                      10 * StageCounters::beattack - 100 * StageCounters::diecon;
    return score >= kLowestEarnedScore
               ? score
               : kConsolationScore + Random::below(kLowestEarnedScore - kConsolationScore);
}

int starsFor(int score) {
    // 999 points give one star, 1000 two, and 3000 or more four.
    return std::clamp(score / 1000, 0, 3) + 1;
}

void recordClear(HeroData& profile, const Clear& clear, const DateTime& now) {
    const bool secondDungeon = clear.stage == kSecondDungeon;
    if (!secondDungeon && clear.stage >= 1 && clear.stage <= kFourthDungeon) {
        int& plays = profile.levelTotalTime[clear.stage - 1][1];
        plays = addCounts(plays, 1);
    }
    // After the day's last permitted entry no wait is started.
    if (secondDungeon && playsToday(profile, kSecondDungeon) < kDungeonPlaysPerDay) {
        profile.fbReplyTime = fmt::format("{}:{}:{}:{}:{}:{}", now.year, now.month, now.day, now.hours,
                                          now.minutes, now.seconds);
    }
    // Best scores go by levelIndex, while plays go by stage number. A tie changes nothing.
    if (int& best = bestScores(profile, clear.mode).at(clear.levelIndex - 1); clear.score > best) {
        best = clear.score;
        profile.baimafubenopen |= secondDungeon;
    }
}

} // namespace iron
