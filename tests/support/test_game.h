#pragma once

#include "drive/harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace iron {

/// The real game for one test, which fails if the game logs an error that the test does not take.
class TestGame : public drive::Harness {
public:
    using Harness::Harness;
    ~TestGame() { EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "The game logged errors."; }
};

/// Plays `run` in a process of its own, as an earlier start of the program. Call it before the test makes
/// its own game.
inline void inEarlierRun(const std::function<void()>& run) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(run());
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "The earlier run failed.";
}

} // namespace iron
