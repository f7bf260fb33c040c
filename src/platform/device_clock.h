#pragma once

#include <cstdint>
#include <functional>

namespace iron {

/// A local date and time.
struct DateTime {
    int year = 1970;
    int month = 0; ///< From 0.
    int day = 1;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// The wall clock. Durations in play count frames instead.
class DeviceClock {
public:
    /// Milliseconds since the epoch.
    static std::int64_t nowMs();
    static DateTime now() { return toDate(nowMs()); }
    static DateTime toDate(std::int64_t ms);
    /// Fields out of range carry over, so that month 12 is January of the next year.
    static std::int64_t toMs(const DateTime& date);
    static void setSource(std::function<std::int64_t()> nowMs);
};

} // namespace iron
