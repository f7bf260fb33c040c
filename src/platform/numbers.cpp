/*
 * Writes a real as plain decimal text, with one spelling each for NaN and zero.
 */
#include "platform/numbers.h"

#include <array>
#include <charconv>

namespace iron {

std::string numberText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (value == 0) {
        return "0"; // Never "-0".
    }
    // The longest results, near 1e-308, stay below 350 characters.
    std::array<char, 400> digits{};
    const auto result = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
    return {digits.data(), result.ptr};
}

} // namespace iron
