#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace iron::bake {

std::string_view trim(std::string_view text);

/// Splits at any of `separators` that stands outside brackets, braces and quotes; drops empty pieces.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\r\n");

/// The number, if the text is nothing else.
std::optional<double> asNumber(std::string_view text);

/// Numbers apart by spaces or commas; anything else is an error.
std::vector<double> numbers(std::string_view text);

/// To four decimals, without trailing zeros.
std::string formatNumber(double value);

std::string escapeXml(std::string_view text);

} // namespace iron::bake
