/*
 * Builds a whole save record as one list, in which a value's position is its field's number.
 * Nested values are prepared first, and times are taken from the device's clock, so they stay
 * recent or ahead whenever the test runs.
 */
#pragma once

#include "platform/device_clock.h"
#include "wire/value.h"

namespace iron {

/// The record of a Liu Bei saved today, in which no field that the game keeps holds its default.
inline wire::Value::List richRecord() {
    using wire::Value;
    const auto list = [](Value::List items) { return Value::list(std::move(items)); };
    // Gives 21 numbers in a row: scores(100) holds 100 to 120 and scores(200) holds 200 to 220, so
    // the three lists below share no value and cannot be swapped unnoticed.
    const auto scores = [&](int first) {
        Value::List all;
        for (int i = 0; i < 21; ++i) {
            all.emplace_back(first + i);
        }
        return list(all);
    };
    const auto nowMs = static_cast<double>(DeviceClock::nowMs());
    const DateTime now = DeviceClock::now();
    const Value noGems = list(Value::List(5, ""));
    const Value locked = list(Value::List(5, false));
    const Value sword = list({26, 1, 7, 95, 0, list({"Jiahp6", "", "Jiasudu1", "", ""}),
                              list({true, false, true, true, false}), 64});
    // 9e8 ms are about 10.4 days, so this time is still ahead when the test reads it.
    const Value costume = list({60, 0, 0, 0, nowMs + 9e8, noGems, locked, 0});
    // Goes in as field 48, the only one that holds an object.
    Value reserved = Value::object();
    reserved.set("from", "a later version");

    // clang-format off
    return {
        /*  0 */ 0, 37, 1234.5, 987654, 8, 1, 2, 3, 4, 2,
        /* 10 */ 3, 4, 1, 2, 3, list({list({21, 2, 1, 12, 0, noGems, locked, 3}), list({1, 0, 0, 1, 0, noGems, locked, 0})}),
        /* 16 */ list({costume}), list({list({"升星石", 1, 0}), list({"3级暴击魂石", 3, 9}), list({"Lv7魂石宝箱", 7, 2})}),
        /* 18 */ list({-2, -2, -2, -2, -2, sword, costume, -2, -2}), list({now.year, now.month, now.day, 1, 2, 3}),
        /* 20 */ list({24, nowMs - 1000}), 17, list({1, 2}), list({}), 5, 3, scores(100), 370278, scores(200), scores(300),
        /* 30 */ "3.14", 12, 1.5, 2.5, 30, 40, 9, "", true, 39.5,
        /* 40 */ 40, 41, 42, 43, 44, 45.5, true, true, reserved, "kept",
        /* 50 */ 50.5, list({1, list({2})}), true, "someone", "某人", true, list({7}), 3e9, 58, true,
        /* 60 */ true, 61, "lottery", list({1}), list({2}), list(Value::List(10, 3)), list({true, 4}), 6, list(Value::List(9, true)), 7,
        /* 70 */ 8, 9, list(Value::List(13, list({1, 2, 3}))), false, true, list({"tj1", "tj2"}), list({true, false}), false, true, 1.7e12,
        /* 80 */ 1, "2020:1:2:3:4:5", 10007, true,
    };
    // clang-format on
}

} // namespace iron
