/*
 * Converts between UTF-8 and UTF-32. A sequence that is cut short becomes one replacement
 * character, and decoding goes on at the byte that broke it off.
 */
#include "platform/utf8.h"

namespace iron {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Bytes that follow this first one, or -1 if no character begins with it.
int trailingBytes(unsigned char lead) {
    if (lead < 0x80) {
        return 0;
    }
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 lie beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return -1;
    }
    return lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        int missing = trailingBytes(lead);
        // Keeps the lead's payload bits: for E4 B8 AD the mask is 0x0F, and the code grows from 4
        // to 0x138 to 0x4E2D.
        char32_t code = missing <= 0 ? lead : lead & (0x3F >> missing);
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
            code = code << 6 | (text[at++] & 0x3F);
        }
        result += missing == 0 && code <= 0x10FFFF ? code : kReplacement;
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The cast below keeps the low byte: for two trailing bytes 0x3FE0 becomes 0xE0.
        const char32_t marker = trailing == 0 ? 0 : 0xFF80 >> trailing;
        result += static_cast<char>(marker | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) {
            result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
        }
    }
    return result;
}

int textLength(std::string_view text) {
    return static_cast<int>(decodeUtf8(text).size());
}

} // namespace iron
