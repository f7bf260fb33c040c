#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace iron {

/// Disks that fail on demand: small file systems mounted where the test says, in a mount namespace of a
/// child process's own, so that nothing outside the test sees them. Where mounting is not allowed, a test
/// that asks for it fills the disk by a limit on the size of files instead, and one that needs a read-only
/// folder is skipped.
class TestDisk {
public:
    static constexpr int kCannotMount = 77;

    /// Runs `test` in a child that may mount, or else, with `orLimitFileSizes`, one that limits sizes.
    static void run(const std::function<void()>& test, bool orLimitFileSizes = false) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // The variable tries the other way on a machine that could mount.
            if (std::getenv("IRON_OATH_TESTS_CANNOT_MOUNT") || unshare(CLONE_NEWNS) != 0 ||
                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
                if (!orLimitFileSizes) {
                    _exit(kCannotMount);
                }
                limitsSizes() = true;
                std::printf("mounting is not allowed here: a limit on file sizes stands for a full disk\n");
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
        if (limitsSizes()) {
            return;
        }
        const std::string options = "size=" + std::to_string(bytes);
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            std::perror("mount");
            _exit(77);
        }
    }

    /// A read-only view of `folder` in its place: what is opened there from now on cannot be written.
    static void makeReadOnly(const std::filesystem::path& folder) {
        if (limitsSizes()) {
            std::fflush(nullptr);
            _exit(kCannotMount);
        }
        ASSERT_EQ(mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr), 0);
        ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    }

    /// Writes a file into `folder` until the disk has no room left.
    static void fill(const std::filesystem::path& folder) {
        if (limitsSizes()) {
            constexpr rlim_t kLargestFile = 64 << 10;
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = kLargestFile;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            return;
        }
        const int file = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(file, 0);
        const std::string block(4096, 'x');
        while (::write(file, block.data(), block.size()) > 0) {
        }
        close(file);
    }

    /// Makes room again after `fill`.
    static void makeRoom(const std::filesystem::path& folder) {
        if (limitsSizes()) {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = limit.rlim_max;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            return;
        }
        std::filesystem::remove(folder / "filler");
    }

    /// Whether a limit on file sizes stands in for a small disk in this child.
    static bool& limitsSizes() {
        static bool limits = false;
        return limits;
    }
};

} // namespace iron
