#pragma once

#include <string>
#include <string_view>

namespace iron::bake {

/// Where a drawing is in its clip, or in the stretch of it that a group has made its own.
struct Time {
    double frame = 0;
    double frames = 1;

    /// "3" or "50%" as a frame.
    double frameOf(std::string_view text) const;
    /// Whether a list such as "2-5 7 9-" names the present frame.
    bool within(std::string_view ranges) const;
};

/// Whether the text is a list of keys, "FRAME [easing]: value; ...".
bool isKeyed(std::string_view text);

/// The two keys around a moment, and how far it is from the one to the other after easing.
struct KeySpan {
    std::string_view from, to;
    double progress = 0;
};
KeySpan keysAround(std::string_view keys, const Time& time);

/// The value that keys give to the named attribute.
std::string valueAt(std::string_view attribute, std::string_view keys, const Time& time);

} // namespace iron::bake
