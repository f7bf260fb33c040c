#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace iron {

/// Named texts that survive a restart, each in a file that only the user can read.
class DeviceStore {
public:
    /// The player's data folder: `iron-oath` under the XDG data home unless set otherwise.
    static std::filesystem::path folder();
    static void setFolder(std::filesystem::path path);

    /// Any text may serve as a name; it never leads out of the folder.
    static std::optional<std::string> read(std::string_view name);
    /// Replaces the text whole or not at all. False, with a warning, when it could not be written.
    static bool write(std::string_view name, std::string_view text);
    static void erase(std::string_view name);
    /// Told, with the system's error number, of every write that fails, so that the player hears why.
    static void onWriteFailure(std::function<void(int error)> handler);
};

} // namespace iron
