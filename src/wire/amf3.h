#pragma once

#include "wire/value.h"

#include <optional>
#include <string>
#include <string_view>

namespace iron::wire {

/// Serialises a value in AMF3. Repeated strings are written as references, containers always in full.
std::string writeAmf3(const Value& value);

/// Reads the first AMF3 value of the bytes. Nothing when they are damaged, hold a cycle or a class with an
/// encoding of its own, or would unfold into a tree far larger or deeper than any save.
std::optional<Value> readAmf3(std::string_view bytes);

} // namespace iron::wire
