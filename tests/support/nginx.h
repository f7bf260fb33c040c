#pragma once

#include "common/scratch_folder.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace iron {

/// The hosting guide's nginx block, read from the guide as a host would copy it.
std::string hostingGuideBlock();

/// The block with only what a test must change: it listens on plain HTTP at 127.0.0.1:`listenPort`, with no
/// certificate, and passes to the game server on `serverPort`. Throws, naming what it looked for, when the
/// block no longer has it.
std::string blockForTest(const std::string& block, int listenPort, int serverPort);

/// The login limit that the block sets.
struct LoginLimit {
    double perSecond = 0;
    int burst = 0;
};
LoginLimit loginLimitOf(const std::string& block);

/// nginx running the hosting guide's block in front of a game server, on a free loopback port and in a
/// folder of its own: an ordinary process that needs no root.
class Nginx {
public:
    explicit Nginx(const std::string& serverUrl);
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;
    ~Nginx();

    const std::string& url() const { return url_; }
    /// The guide's block as it runs here.
    const std::string& block() const { return block_; }
    /// What nginx logged at the level of errors, a line each, which is where a limit reports each refusal.
    std::vector<std::string> errorLog() const;
    /// One line for each request that it answered: the client's address, the status, the path. nginx writes a
    /// request's line only after its answer has gone, so this waits a little for `expected` lines.
    std::vector<std::string> requests(std::size_t expected) const;

private:
    bool start(const std::string& program, const std::string& guideBlock, int serverPort);
    void stop();

    ScratchFolder folder_;
    pid_t pid_ = -1;
    std::string url_;
    std::string block_;
};

} // namespace iron
