/*
 * Once a day the profile gets its daily counters back, by two separate routines: applyDailyReset
 * compares a "month.day" text, checkGetReviveGold a list of numbers. They share no field, and each
 * stores the new date only after comparing it with the old one.
 */
#include "game/village/new_day.h"

#include "game/goods/base_goods.h"
#include "game/goods/currencies.h"
#include "game/hero/hero_data.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr int kSignInLevel = 10;
constexpr int kDailyReviveCoins = 3;
constexpr int kDailyShopRefreshes = 5;

} // namespace

void applyDailyReset(HeroData& profile, int month, int day) {
    const std::string today = fmt::format("{}.{}", month, day);
    if (today == profile.signTime) {
        return;
    }
    if (profile.level() >= kSignInLevel) {
        // The dot closes the month, so "1." does not match "11.5". A new month starts the count at
        // 1 again and clears signlinqu.
        if (profile.signTime.starts_with(fmt::format("{}.", month))) {
            profile.signNum = addCounts(profile.signNum, 1);
        } else {
            profile.signNum = 1;
            profile.signlinqu = {};
        }
    }
    profile.levelGiftTime = true;
    profile.isNewday = true;
    profile.levelTotalTime = {};
    profile.signTime = today;
    profile.todaylotterynum = 1;
    profile.resetskillnum = 1;
    profile.TodayPkcanlinqu = true;
}

void checkGetReviveGold(HeroData& profile, const DateTime& now) {
    std::vector<int>& last = profile.getReviveGoldTime;
    last.resize(3);
    // An empty list has just grown to zeros, and a zero year only gets the date recorded, with no
    // top-up.
    if (last[0] != 0 && (last[0] < now.year || last[1] < now.month || last[2] < now.day)) {
        profile.getReviveGoldBool = true;
        profile.reviveGold = std::max(profile.reviveGold, kDailyReviveCoins);
        profile.freeReviveNum = vipFreeRevives(profile.vip);
        profile.shopUpdateNum = kDailyShopRefreshes;
    }
    last = {now.year, now.month, now.day, now.hours, now.minutes, now.seconds};
}

} // namespace iron
