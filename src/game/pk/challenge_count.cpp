/*
 * Keeps the hero's challenge count and wait stamp in his profile, while the minutes and seconds
 * shown live here. The constructor credits the time that passed by the device clock, and update()
 * then counts frames, so it has to run once a frame. Each new wait writes a fresh stamp, from
 * which the next construction picks up the countdown.
 */
#include "game/pk/challenge_count.h"

#include "game/hero/hero_data.h"
#include "platform/animation_clock.h"
#include "platform/device_clock.h"
#include "platform/numbers.h"

#include <algorithm>
#include <chrono>

namespace iron {
namespace {

constexpr double kWaitMs = 600'000;

/// The local time, counted as if it were UTC: the form in which saves hold the stamp.
double stampOfNow() {
    using namespace std::chrono;
    const DateTime now = DeviceClock::now();
    const sys_days date{year(now.year) / (now.month + 1) / now.day};
    const auto time = date + hours(now.hours) + minutes(now.minutes) + seconds(now.seconds);
    return duration<double, std::milli>(time.time_since_epoch()).count();
}

} // namespace

ChallengeCount::ChallengeCount(HeroData& profile) : profile_(profile) {
    profile.pknum = std::clamp(profile.pknum, 0, kMax);
    if (!(profile.pkhuifuTime > 0)) {
        profile.pkhuifuTime = 0;
        profile.pknum = kMax;
    }
    const double now = stampOfNow();
    // Each pass credits one wait and moves the stamp on by as much, which keeps the remainder:
    // with no challenge left and a stamp 13 minutes old, one comes back and 7:0 is left to wait.
    while (!isFull() && now - profile.pkhuifuTime >= kWaitMs) {
        ++profile.pknum;
        if (!isFull())
            profile.pkhuifuTime += kWaitMs;
    }
    if (isFull())
        return;
    const int secondsLeft = toInt((profile.pkhuifuTime + kWaitMs - now) / 1000);
    huifen_ = secondsLeft / 60;
    huimiao_ = secondsLeft % 60;
}

bool ChallengeCount::isFull() const {
    return profile_.pknum >= kMax;
}

bool ChallengeCount::spend() {
    if (profile_.pknum <= 0)
        return false;
    // Tested before the count drops: only a spend from a full count starts a wait, and a later one
    // leaves the running wait alone.
    if (isFull())
        restartWait();
    --profile_.pknum;
    return true;
}

void ChallengeCount::restoreOne() {
    if (isFull())
        return;
    ++profile_.pknum;
    restartWait();
}

void ChallengeCount::restartWait() {
    profile_.pkhuifuTime = stampOfNow();
    huifen_ = 9;
    huimiao_ = 60;
}

void ChallengeCount::update() {
    if (isFull() || ++timecount_ < kFramesPerSecond)
        return;
    timecount_ = 0;
    if (--huimiao_ > 0)
        return;
    if (huifen_ <= 0) {
        restoreOne();
        return;
    }
    --huifen_;
    huimiao_ = 60;
}

int ChallengeCount::price() const {
    // A fresh wait costs 9 tickets, and anything under two minutes costs 1.
    return std::max(huifen_, 1);
}

std::string ChallengeCount::text() const {
    std::string count = "可挑战次数:" + std::to_string(profile_.pknum) + "/" + std::to_string(kMax);
    if (isFull())
        return count;
    return count + "   挑战次数回复时间:  " + std::to_string(huifen_) + ":" + std::to_string(huimiao_);
}

} // namespace iron
