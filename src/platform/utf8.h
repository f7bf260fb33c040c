#pragma once

#include <string>
#include <string_view>

namespace iron {

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// Counts characters, not bytes.
int textLength(std::string_view text);

} // namespace iron
