#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace iron::wire {

using Json = nlohmann::json;

/// Parses what a peer sent. Nothing for malformed text or for nesting that no message of ours has.
std::optional<Json> parseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 are replaced rather than thrown about.
std::string writeJson(const Json& value);

/// A member as an integer, whether it came as a number or as numeric text: truncated, saturated, and 0
/// when it is missing or anything else.
int looseInt(const Json& object, std::string_view key);

/// A member as text, whether it came as text or as a number; empty when it is missing or anything else.
std::string looseText(const Json& object, std::string_view key);

} // namespace iron::wire
