#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace iron::wire {

/// One zlib stream.
std::string compressed(std::string_view bytes);

/// Nothing for a damaged stream, or one that grows past `maxBytes`. Bytes after its end are ignored.
std::optional<std::string> decompressed(std::string packed, std::size_t maxBytes);

} // namespace iron::wire
