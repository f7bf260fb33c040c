#pragma once

#include "wire/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace iron::wire {

/// A stored save can only be read with the two values that wrote it.
struct SaveKeys {
    std::uint8_t mask = 0x5A;
    std::string_view marker = "IronOathSaves";
};

/// The save object as the text that the server stores: AMF3, zlib, mask, Base64, marker, Base64.
/// `markerPlace`, a random number in [0, 1), says how far into the text the marker stands.
std::string getFakeData(const Value& saveObject, double markerPlace, const SaveKeys& keys = {});

/// The save object of a stored text; nothing when the text is damaged or holds something else.
std::optional<Value> getReallyData(std::string_view saveText, const SaveKeys& keys = {});

} // namespace iron::wire
