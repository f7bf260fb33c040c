#pragma once

#include "platform/key.h"

#include <functional>
#include <string>
#include <vector>

namespace iron {

/// The keyboard as the heroes poll it. A negative code stands for any key.
class TBInput {
public:
    static constexpr std::size_t KEYSTRING_MAX = 100;

    static inline int lastKey = 0;
    static inline std::string keyString;
    /// Key events count only while this says so.
    static inline std::function<bool()> accepts = [] { return false; };

    /// Held now.
    static bool check(int code);
    static bool check(const std::string& control);
    /// Went down since the last frame.
    static bool pressed(int code);
    static bool pressed(const std::string& control);
    static bool released(int code);
    static bool released(const std::string& control);

    static void define(const std::string& control, std::vector<int> codes);
    static std::vector<int> keys(const std::string& control);

    static void enable();
    /// Forgets this frame's presses and releases.
    static void update();
    /// Releases every key as well.
    static void clear();
};

} // namespace iron
