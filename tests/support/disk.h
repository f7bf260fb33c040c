#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace iron {

/// Disks that fail on demand: small file systems mounted where the test says, in a mount namespace of a
/// child process's own, so that nothing outside the test sees them.
class TestDisk {
public:
    /// Runs `test` in a child that may mount. Skips the calling test where mounting is not allowed.
    static void run(const std::function<void()>& test) {
        constexpr int kCannotMount = 77;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            if (unshare(CLONE_NEWNS) != 0 ||
                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
                _exit(kCannotMount);
            }
            test();
            std::fflush(nullptr);
            _exit(testing::Test::HasFailure() ? 1 : 0);
        }
        int status = -1;
        waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotMount) {
            GTEST_SKIP() << "mounting is not allowed here";
        }
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the test's child failed";
    }

    /// An empty file system of that size at `folder`.
    static void mountSmall(const std::filesystem::path& folder, std::size_t bytes) {
        const std::string options = "size=" + std::to_string(bytes);
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            std::perror("mount");
            _exit(77);
        }
    }

    /// A read-only view of `folder` in its place: what is opened there from now on cannot be written.
    static void makeReadOnly(const std::filesystem::path& folder) {
        ASSERT_EQ(mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr), 0);
        ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    }

    /// Writes a file into `folder` until the disk has no room left.
    static void fill(const std::filesystem::path& folder) {
        const int file = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(file, 0);
        const std::string block(4096, 'x');
        while (::write(file, block.data(), block.size()) > 0) {
        }
        close(file);
    }
};

} // namespace iron
