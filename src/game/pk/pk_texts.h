#pragma once

#include "platform/utf8.h"

#include <string>

namespace iron {

/// Another player's name, cut to a length that a screen can show.
inline std::string shortName(std::string_view name) {
    constexpr std::size_t kMaxCharacters = 20;
    constexpr std::size_t kMaxBytesPerCharacter = 4;
    return encodeUtf8(
        decodeUtf8(name.substr(0, kMaxCharacters * kMaxBytesPerCharacter)).substr(0, kMaxCharacters));
}

} // namespace iron
