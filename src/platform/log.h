#pragma once

#include <functional>
#include <string_view>

namespace iron {

/// Something is broken in the game or its pictures. Play goes on; a test that sees one fails.
void logError(std::string_view message);
/// Something outside the game went wrong: the network, the disk, the sound device.
void logWarning(std::string_view message);
/// Errors go to `observer` as well as to the standard error stream.
void observeErrors(std::function<void(std::string_view)> observer);

} // namespace iron
