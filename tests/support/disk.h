#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace iron {

/// Disks that fail on demand: small file systems mounted where the test says, in a mount namespace of a
/// child process's own, so that nothing outside the test sees them. Root gets that namespace plainly; anyone
/// else gets it inside a user namespace of the child's own, where the kernel allows one. Where mounting is
/// not allowed at all, a test that asks for it fills the disk by a limit on the size of files instead, and
/// one that needs a read-only folder is skipped, saying why.
class TestDisk {
public:
    static constexpr int kCannotMount = 77;

    /// Runs `test` in a child that may mount, or else, with `orLimitFileSizes`, one that limits sizes.
    static void run(const std::function<void()>& test, bool orLimitFileSizes = false) {
        // The child says through this why it could not mount, for the skip to say it too.
        int reasons[2];
        ASSERT_EQ(pipe2(reasons, O_CLOEXEC | O_NONBLOCK), 0);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            close(reasons[0]);
            reasonPipe() = reasons[1];
            refusal() = enterOwnMounts();
            if (!refusal().empty()) {
                if (!orLimitFileSizes) {
                    cannotMount(refusal());
                }
                limitsSizes() = true;
                std::printf("%s: a limit on file sizes stands for a full disk\n", refusal().c_str());
            }
            test();
            std::fflush(nullptr);
            _exit(testing::Test::HasFailure() ? 1 : 0);
        }
        close(reasons[1]);
        int status = -1;
        waitpid(child, &status, 0);
        std::string reason(512, '\0');
        const ssize_t length = read(reasons[0], reason.data(), reason.size());
        close(reasons[0]);
        reason.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotMount) {
            GTEST_SKIP() << (reason.empty() ? "mounting is not allowed here" : reason);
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
            cannotMount(std::string("a small disk cannot be mounted here: ") + std::strerror(errno));
        }
    }

    /// A read-only view of `folder` in its place: what is opened there from now on cannot be written.
    static void makeReadOnly(const std::filesystem::path& folder) {
        if (limitsSizes()) {
            cannotMount(refusal() + ": a read-only folder needs a mount");
        }
        ASSERT_EQ(mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr), 0)
            << std::strerror(errno);
        // Inside a user namespace the flags of the mount that the folder lies on are locked: a remount that
        // dropped them (a temporary folder is often nodev or nosuid) would be refused.
        struct statvfs held {};
        ASSERT_EQ(statvfs(folder.c_str(), &held), 0) << std::strerror(errno);
        ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr,
                        MS_REMOUNT | MS_BIND | MS_RDONLY | lockedFlags(held), nullptr),
                  0)
            << std::strerror(errno);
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

private:
    /// Gives the child mounts that no one else sees; answers why not, or nothing when it has them.
    static std::string enterOwnMounts() {
        // The first variable tries the file-size limit on a machine that could mount; the second tries the
        // user namespace where the plain namespace would be granted, as it is to root.
        if (std::getenv("IRON_OATH_TESTS_CANNOT_MOUNT")) {
            return "mounting is not allowed here (IRON_OATH_TESTS_CANNOT_MOUNT is set)";
        }
        const bool asUser = std::getenv("IRON_OATH_TESTS_MOUNT_AS_USER") != nullptr;
        if (!asUser && unshare(CLONE_NEWNS) == 0 && mountsArePrivate()) {
            return {};
        }
        const uid_t user = getuid();
        const gid_t group = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            // The kernel answers a limit of user namespaces, which may be set to none, with "no space".
            return std::string("mounting is not allowed here, nor in a user namespace (") +
                   (errno == ENOSPC ? "user.max_user_namespaces is reached" : std::strerror(errno)) + ")";
        }
        // The user becomes root of the namespace, so what the test writes is still the user's outside.
        if (!writeTo("/proc/self/setgroups", "deny") ||
            !writeTo("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") ||
            !writeTo("/proc/self/gid_map", "0 " + std::to_string(group) + " 1") || !mountsArePrivate()) {
            return std::string("mounting is not allowed here, and a user namespace was not set up: ") +
                   std::strerror(errno);
        }
        std::printf("%s: the test mounts in a user namespace of its own\n",
                    asUser ? "IRON_OATH_TESTS_MOUNT_AS_USER is set" : "mounting is not allowed here");
        return {};
    }

    static bool mountsArePrivate() { return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0; }

    static bool writeTo(const char* file, const std::string& text) {
        const int handle = open(file, O_WRONLY | O_CLOEXEC);
        if (handle < 0) {
            return false;
        }
        const bool written = ::write(handle, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        close(handle);
        return written;
    }

    /// The flags of the folder's mount that a remount inside a user namespace must keep.
    static unsigned long lockedFlags(const struct statvfs& held) {
        constexpr std::pair<unsigned long, unsigned long> kFlags[] = {
            {ST_NOSUID, MS_NOSUID},   {ST_NODEV, MS_NODEV},           {ST_NOEXEC, MS_NOEXEC},
            {ST_NOATIME, MS_NOATIME}, {ST_NODIRATIME, MS_NODIRATIME}, {ST_RELATIME, MS_RELATIME},
        };
        unsigned long flags = 0;
        for (const auto& [reported, kept] : kFlags) {
            if ((held.f_flag & reported) != 0) {
                flags |= kept;
            }
        }
        return flags;
    }

    /// Ends the child as one that cannot mount, telling the parent why.
    [[noreturn]] static void cannotMount(const std::string& reason) {
        std::fflush(nullptr);
        [[maybe_unused]] const ssize_t told = ::write(reasonPipe(), reason.data(), reason.size());
        _exit(kCannotMount);
    }

    static std::string& refusal() {
        static std::string reason;
        return reason;
    }

    static int& reasonPipe() {
        static int pipe = -1;
        return pipe;
    }
};

} // namespace iron
