#pragma once

#include <string>

namespace iron {

/// Where the game server is. The program sets both before the first request.
struct NetSettings {
    /// Every request's path is appended to this, so it ends with "/".
    static inline std::string mainurl = "http://127.0.0.1:8180/";
    /// The name under which the login is remembered. The built-in server's port changes at every start,
    /// so its URL would not do.
    static inline std::string serverKey = "local";

    static void useLocalServer(const std::string& url) {
        mainurl = url;
        serverKey = "local";
    }

    static void useRemoteServer(const std::string& url) {
        mainurl = url.ends_with('/') ? url : url + "/";
        serverKey = mainurl;
    }
};

} // namespace iron
