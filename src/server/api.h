#pragma once

#include "server/accounts.h"
#include "server/database.h"
#include "server/folder_lock.h"
#include "server/settings.h"

#include <functional>
#include <string>
#include <string_view>

namespace iron::server {

/// Milliseconds since 1970.
using Clock = std::function<std::int64_t()>;

/// Everything that the server does, apart from speaking HTTP. Any number of threads may call it.
class Api {
public:
    struct Request {
        /// Without the leading "/".
        std::string_view path;
        std::string_view body;
        std::string_view token;
        bool once = false;
        /// Who sent it: one key for each host, so that an IPv6 network's /64 counts once.
        std::string_view peer;
    };

    struct Answer {
        int status = 200;
        /// Empty unless the status is 200, or 507 for a disk that cannot store: then "full" or "unwritable".
        std::string body;
        /// What went wrong inside the server, for its log.
        std::string error;
    };

    /// An empty `nowMs` is the system clock.
    Api(const std::filesystem::path& dataDir, Settings settings, Clock nowMs = {});

    static bool serves(std::string_view method, std::string_view path);
    /// For a path that it serves.
    Answer answer(const Request& request);

private:
    std::string answerAccountService(const Request& request);
    std::string answerGame(const Request& request);

    Settings settings_;
    Clock nowMs_;
    FolderLock folderLock_;
    Database db_;
    Accounts accounts_;
};

} // namespace iron::server
