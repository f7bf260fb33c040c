#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace iron::server {

/// Shares the server's workers among the hosts that connect to it. A host is served on a few lanes at once;
/// its further connections wait their turn holding a socket but no worker, and beyond a bound are turned
/// away. So one host that opens many connections and sends slowly holds a few workers, not all of them,
/// while the players behind one proxy, which all arrive as one host, still queue rather than fail.
class HostLanes {
public:
    struct Limits {
        /// Connections of one host served at once.
        std::size_t lanes = 0;
        /// Connections of one host waiting for a lane.
        std::size_t waitingPerHost = 0;
        /// Connections of all hosts waiting, each of which holds a descriptor.
        std::size_t waitingInAll = 0;
    };

    enum class Turn {
        Serve, ///< on a lane of its own, now
        Wait,  ///< kept, to be handed back by `next` when a lane of its host frees
        Refuse ///< to be closed
    };

    /// At least one lane is kept: a host with none could never be served.
    explicit HostLanes(Limits limits);

    /// Called when a worker takes up a new connection of this host.
    Turn arrive(const std::string& host, int socket);

    /// Called when a served connection of this host ends. Returns its oldest waiting connection, which takes
    /// over the lane; with none, the lane is free.
    std::optional<int> next(const std::string& host);

private:
    struct Host {
        std::size_t serving = 0;
        std::deque<int> waiting;
    };

    Limits limits_;
    std::mutex mutex_;
    std::unordered_map<std::string, Host> hosts_;
    std::size_t waitingInAll_ = 0;
};

} // namespace iron::server
