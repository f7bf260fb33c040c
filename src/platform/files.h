#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace iron {

/// Nothing when the file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// The folder that holds "assets" and "embedded", looked for around the running program: in a build tree
/// or an installation. Nothing when the pictures have not been baked.
std::optional<std::filesystem::path> findApplicationFolder();

} // namespace iron
