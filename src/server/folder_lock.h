#pragma once

#include <filesystem>

namespace iron::server {

/// Keeps every other server out of a data folder for as long as it, or its process, lives.
///
/// A game saves all of an account's characters at once, so a second window on the same folder would write
/// what it loaded over all that was played in the first.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws std::runtime_error when it is in use.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace iron::server
