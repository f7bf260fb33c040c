/*
 * Tells the time from the system clock or a replacement source, and converts between milliseconds
 * and local dates through the C library.
 */
#include "platform/device_clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace iron {
namespace {

constexpr int kFirstYear = 1900;

std::function<std::int64_t()> source;

} // namespace

std::int64_t DeviceClock::nowMs() {
    using namespace std::chrono;
    return source ? source() : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DateTime DeviceClock::toDate(std::int64_t ms) {
    // Milliseconds are dropped, so 1999 comes back from toMs as 1000.
    const std::time_t seconds = ms / 1000;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) {
        return {};
    }
    return {
        local.tm_year + kFirstYear, local.tm_mon, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t DeviceClock::toMs(const DateTime& date) {
    std::tm local{};
    // The clamp keeps the subtraction from overflowing; 2024 becomes 124.
    local.tm_year = std::clamp(date.year, 0, 9999) - kFirstYear;
    local.tm_mon = date.month;
    local.tm_mday = date.day;
    local.tm_hour = date.hours;
    local.tm_min = date.minutes;
    local.tm_sec = date.seconds;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    return std::int64_t{std::mktime(&local)} * 1000;
}

// An empty function brings the system clock back.
void DeviceClock::setSource(std::function<std::int64_t()> nowMs) {
    source = std::move(nowMs);
}

} // namespace iron
