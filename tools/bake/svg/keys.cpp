/*
 * Works out what a keyed attribute says at a given moment. valueAt() gets the keys on either side
 * of the frame from keysAround(), splits both values into numbers and the texts around them, and
 * blends the numbers if the texts agree. Frames in keys and ranges go through Time::frameOf(), so
 * a percentage depends on the length of the clip or stretch in force. A KeySpan holds views into
 * the key list, which must outlive it.
 */
#include "bake/svg/keys.h"

#include "bake/files.h"
#include "bake/svg/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace iron::bake {
namespace {

double ease(std::string_view easing, double t) {
    if (easing.empty()) {
        return t;
    }
    if (easing == "in") {
        return t * t;
    }
    if (easing == "out") {
        return t * (2 - t);
    }
    if (easing == "inout") {
        return t * t * (3 - 2 * t);
    }
    // Overshoots before it settles: t = 0.5 gives 1 - 0.3375 + 0.425 = 1.0875, so blended numbers
    // can pass the later key's value.
    if (easing == "back") {
        return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2);
    }
    // Zero progress makes valueAt() return the earlier value as written, so the change comes as a
    // jump at the next key.
    if (easing == "hold") {
        return 0;
    }
    throw BakeError(fmt::format("no easing \"{}\"", easing));
}

/// A value as its numbers and the texts before, between and after them.
struct Form {
    // Has one entry more than `numbers`: texts[i] stands before numbers[i], and the last one ends
    // the value.
    std::vector<std::string> texts{""};
    std::vector<double> numbers;

    // Ignores spaces and commas, so "1,2" matches "1 2". Equal lists of texts also mean equally
    // many numbers, on which valueAt() relies when it indexes both forms.
    bool matches(const Form& other) const {
        const auto bare = [](std::string text) {
            std::erase_if(text, [](char c) { return c == ' ' || c == ','; });
            return text;
        };
        return std::ranges::equal(texts, other.texts, {}, bare, bare);
    }
};

/// Outside a path, digits that end a word ("#f70", "head2") belong to the word.
Form formOf(std::string_view value, bool isPath) {
    Form form;
    bool inWord = false;
    while (!value.empty()) {
        const unsigned char c = value[0];
        double number = 0;
        // A '-' or '.' that starts no number fails to parse and is kept as text. In "1-2" the
        // minus starts a second number, with an empty text between the two.
        if (!inWord && (std::isdigit(c) || c == '-' || c == '.')) {
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (error == std::errc()) {
                form.numbers.push_back(number);
                form.texts.emplace_back();
                value.remove_prefix(end - value.data());
                continue;
            }
        }
        inWord = !isPath && (std::isalnum(c) || c == '#' || c == '_' || (inWord && c == '-'));
        form.texts.back() += value[0];
        value.remove_prefix(1);
    }
    return form;
}

/// Spells out what `at` leaves off, so that "0 0" can move to "5 5 90 2".
Form placementForm(std::string_view value) {
    // Missing numbers become no third value, a fourth of 1 and a fifth equal to the fourth: "0 0"
    // gives 0 0 0 1 1 and "5 5 90 2" gives 5 5 90 2 2. Both forms then match.
    std::vector<double> n = numbers(value);
    n.resize(std::max<std::size_t>(n.size(), 3), 0);
    n.resize(std::max<std::size_t>(n.size(), 4), 1);
    n.resize(5, double{n[3]});
    return {{"", " ", " ", " ", " ", ""}, n};
}

} // namespace

double Time::frameOf(std::string_view text) const {
    const bool percent = text.ends_with('%');
    const std::optional<double> value = asNumber(text.substr(0, text.size() - percent));
    if (!value) {
        throw BakeError(fmt::format("\"{}\" is not a frame", text));
    }
    // 100% is the last frame, not the count: in 5 frames "50%" is 50 * 4 / 100 = 2.
    return percent ? *value * (frames - 1) / 100 : *value;
}

bool Time::within(std::string_view ranges) const {
    return std::ranges::any_of(split(ranges, " ,"), [&](std::string_view range) {
        const std::size_t dash = range.find('-');
        const std::string_view first = range.substr(0, dash);
        const std::string_view last = dash == range.npos ? first : range.substr(dash + 1);
        // An open end leaves its side unbounded. Rounding down the present frame keeps 5.9 inside
        // "2-5", while ends that come from percentages go to the nearest frame.
        return (first.empty() || std::floor(frame) >= std::round(frameOf(first))) &&
               (last.empty() || std::floor(frame) <= std::round(frameOf(last)));
    });
}

bool isKeyed(std::string_view text) {
    const std::size_t colon = text.find(':');
    // The text must start with a number, and the first character that cannot belong to a frame or
    // an easing must be the colon. So "0: 1; 9 in: 4" is keyed and "fill:#f00" is not.
    return colon != text.npos && text.find_first_not_of(" -.") == text.find_first_of("0123456789") &&
           text.find_first_not_of(" -.%0123456789abcdefghijklmnopqrstuvwxyz") == colon;
}

KeySpan keysAround(std::string_view keys, const Time& time) {
    std::optional<double> previousFrame;
    std::string_view previous;
    for (const std::string_view key : split(keys, ";")) {
        const std::size_t colon = key.find(':');
        const std::vector<std::string_view> head = split(key.substr(0, colon));
        if (colon == key.npos || head.empty() || head.size() > 2) {
            throw BakeError(fmt::format("\"{}\" is not a key", key));
        }
        const double frame = time.frameOf(head[0]);
        const std::string_view value = trim(key.substr(colon + 1));
        // Stops at the first later key, so keys must stand in rising order. A frame that falls on
        // a key counts as past it, which keeps the divisor below positive and lets the last of
        // several keys on one frame win.
        if (time.frame < frame) {
            if (!previousFrame) {
                return {value, value};
            }
            // The later key's easing shapes the way to it: "0: 1; 10 in: 5" at frame 5 has share
            // 0.5 and progress 0.25.
            const double share = (time.frame - *previousFrame) / (frame - *previousFrame);
            return {previous, value, ease(head.size() > 1 ? head[1] : "", share)};
        }
        previousFrame = frame;
        previous = value;
    }
    return {previous, previous};
}

std::string valueAt(std::string_view attribute, std::string_view keys, const Time& time) {
    const KeySpan span = keysAround(keys, time);
    if (span.progress == 0) {
        return std::string(span.from);
    }
    const auto parse = [&](std::string_view value) {
        return attribute == "at" ? placementForm(value) : formOf(value, attribute == "d");
    };
    const Form from = parse(span.from);
    const Form to = parse(span.to);
    // Values of different build cannot be blended, so the earlier one stands until the next key.
    if (!from.matches(to)) {
        return std::string(span.from);
    }
    std::string value = from.texts[0];
    for (std::size_t i = 0; i < from.numbers.size(); ++i) {
        value += formatNumber(std::lerp(from.numbers[i], to.numbers[i], span.progress));
        // Numbers that only a minus sign kept apart need a space, since blending may take the sign
        // away: 1 and -2 could otherwise become "11".
        const bool runsOn = from.texts[i + 1].empty() && i + 1 < from.numbers.size();
        value += runsOn ? " " : from.texts[i + 1];
    }
    return value;
}

} // namespace iron::bake
