#pragma once

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace iron::bake {

/// A fault in a source, or a file that cannot be read or written. It fails one job, not the bake.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string readFile(const std::filesystem::path& path);

/// Creates the folders on the way. Another process sees the whole file or none of it.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Every file below `folder`, sorted; none if there is no such folder.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

/// A short name for these contents, in this order.
std::string digest(std::initializer_list<std::string_view> contents);

/// Changes whenever the baker is rebuilt: for the fingerprints of jobs that are quick to redo.
const std::string& bakerBuild();

} // namespace iron::bake
