/*
 * Converts bytes to Base64 and back, three bytes to four digits. Encoding fills the text with pads
 * first and overwrites those that carry data; decoding strips the pads and collects six bits per
 * digit until a byte is full.
 */
#include "wire/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace iron::wire {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';

constexpr auto kDigitValues = [] {
    std::array<int, 256> values{};
    // -1 marks characters outside the alphabet.
    values.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    }
    return values;
}();

} // namespace

std::string Base64::encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, kPad);
    for (std::size_t in = 0, out = 0; in < bytes.size(); in += 3, out += 4) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - in);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i) {
            group |= std::uint32_t{static_cast<unsigned char>(bytes[in + i])} << (16 - 8 * i);
        }
        // A group of n bytes needs n + 1 digits. The single byte 77 gives the digits 19 and 16, so
        // the text is TQ==.
        for (std::size_t i = 0; i <= count; ++i) {
            text[out + i] = kAlphabet[(group >> (18 - 6 * i)) & 63];
        }
    }
    return text;
}

std::optional<std::string> Base64::decode(std::string_view text) {
    while (text.ends_with('\0')) {
        text.remove_suffix(1);
    }
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    // At most two pads are taken off; a third would fail as a digit.
    for (int pads = 0; pads < 2 && text.ends_with(kPad); ++pads) {
        text.remove_suffix(1);
    }

    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t pending = 0;
    int pendingBits = 0;
    for (const char digit : text) {
        const int value = kDigitValues[static_cast<unsigned char>(digit)];
        if (value < 0) {
            return std::nullopt;
        }
        pending = (pending << 6) | static_cast<std::uint32_t>(value);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            // The digits 19 and 16 make 1232 in 12 bits; shifted by 4, that is 77. The cast drops
            // older bits, and the last 4 are left unused.
            bytes.push_back(static_cast<char>(pending >> pendingBits));
        }
    }
    return bytes;
}

} // namespace iron::wire
