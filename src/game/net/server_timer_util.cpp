#include "game/net/server_timer_util.h"

#include "game/net/user_data_service.h"
#include "platform/device_clock.h"

#include <cstdio>

namespace iron {

void ServerTimerUtil::gettime() {
    UserDataService::getInstance().GET_TIME_SUCCESS.connect(*this, [this](const std::string& answer) {
        cancelCallbacks();
        read(answer);
        COMPLETE.emit();
    });
    UserDataService::ToGetTime();
}

std::int64_t ServerTimerUtil::startOfDayMs() const {
    return DeviceClock::toMs({.year = Year, .month = Month, .day = Day});
}

/// The date is found by its first "-". An answer without one leaves the last reading: a made-up date would
/// reset the day's counters and end timed equipment.
void ServerTimerUtil::read(std::string_view answer) {
    constexpr std::size_t kYearDigits = 4;
    const std::size_t dash = answer.find('-');
    if (dash == std::string_view::npos || dash < kYearDigits) {
        return;
    }
    const std::string text(answer.substr(dash - kYearDigits));
    DateTime date;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &date.year, &date.month, &date.day, &date.hours,
                    &date.minutes, &date.seconds) == 6) {
        Year = date.year;
        Month = date.month - 1;
        Day = date.day;
        Shi = date.hours;
        Fen = date.minutes;
        Miao = date.seconds;
    }
}

} // namespace iron
