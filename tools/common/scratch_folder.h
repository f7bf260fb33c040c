/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction;
 * copying is barred, since two owners would delete the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace iron {

/// A new, empty folder that goes away with this object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string pattern = parent / "iron-oath-XXXXXX";
        // mkdtemp writes the chosen name over the six X's in place.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a folder in " + parent.string());
        }
        path_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    ~ScratchFolder() {
        std::error_code ignored;
        // With an error code, a failed removal does not throw out of the destructor.
        remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace iron
