#pragma once

#include <filesystem>

namespace iron::bench {

/// Measures a real server over loopback, with its database in a new folder below `parent`, and prints the
/// figures. False when one misses its target.
bool benchServer(const std::filesystem::path& parent, double seconds);

} // namespace iron::bench
