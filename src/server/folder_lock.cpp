#include "server/folder_lock.h"

#include "server/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace iron::server {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    create_directories(folder);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    // A file system that has no such locks is no reason to keep the player out.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error(
            fmt::format("{} is in use by another running game or server; close that first", folder.string()));
    }
    try {
        requireWritableFolder(folder);
    } catch (...) {
        close(descriptor_);
        throw;
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

} // namespace iron::server
