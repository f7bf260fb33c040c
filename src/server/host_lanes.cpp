/*
 * Counts each host's served connections and queues the sockets that find its lanes full, under one
 * mutex. A caller told to serve must call next() as each served connection ends, until it returns
 * nothing, or the lane stays taken.
 */
#include "server/host_lanes.h"

#include <algorithm>

namespace iron::server {

HostLanes::HostLanes(Limits limits) : limits_(limits) {
    limits_.lanes = std::max<std::size_t>(limits_.lanes, 1);
}

HostLanes::Turn HostLanes::arrive(const std::string& host, int socket) {
    const std::scoped_lock lock(mutex_);
    Host& lanes = hosts_[host];
    // A newcomer overtakes nobody: sockets queue only while the lanes are full, and next() lowers
    // the count only when the queue is empty.
    if (lanes.serving < limits_.lanes) {
        ++lanes.serving;
        return Turn::Serve;
    }
    if (lanes.waiting.size() >= limits_.waitingPerHost || waitingInAll_ >= limits_.waitingInAll) {
        return Turn::Refuse;
    }
    lanes.waiting.push_back(socket);
    ++waitingInAll_;
    return Turn::Wait;
}

std::optional<int> HostLanes::next(const std::string& host) {
    const std::scoped_lock lock(mutex_);
    const auto found = hosts_.find(host);
    if (found == hosts_.end()) {
        return std::nullopt;
    }
    Host& lanes = found->second;
    if (!lanes.waiting.empty()) {
        const int socket = lanes.waiting.front();
        lanes.waiting.pop_front();
        --waitingInAll_;
        return socket;
    }
    // Forgotten once idle, so that the hosts seen over a long run do not pile up.
    if (--lanes.serving == 0) {
        hosts_.erase(found);
    }
    return std::nullopt;
}

} // namespace iron::server
