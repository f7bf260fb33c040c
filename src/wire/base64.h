#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace iron::wire {

/// Standard Base64 with "=" pads. Texts and byte buffers are both held in `std::string`.
class Base64 {
public:
    static std::string encode(std::string_view bytes);
    /// Nothing for a text that is not Base64. Zero characters at its end are ignored.
    static std::optional<std::string> decode(std::string_view text);
};

} // namespace iron::wire
