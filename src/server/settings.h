#pragma once

#include "server/proxies.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace iron::server {

struct GiftCode {
    static constexpr int kAnyRole = 10000;

    /// In capitals.
    std::string code;
    int role = kAnyRole;
    /// Goods texts: "reward id:count|" any number of times. The game draws one of `random`.
    std::string sure;
    std::vector<std::string> random;
};

/// What a host can change; docs/hosting.md explains each.
struct Settings {
    std::string notice = "欢迎来到铁誓关！";
    int zoneCount = 1;
    int startingTickets = 0;
    /// Empty lets every version in.
    std::string newestVersion;
    std::string downloadUrl;
    std::vector<GiftCode> giftCodes;
    /// What each barred account is told, by its name.
    std::map<std::string, std::string> barredAccounts;
    /// The proxies in front of the server, whose word on whom they pass a request from is taken. None by
    /// default: then every request is from the address that it arrives from.
    std::vector<AddressRange> trustedProxies;
};

/// Throws std::runtime_error, naming the setting that is wrong.
Settings parseSettings(std::string_view json);
Settings loadSettings(const std::filesystem::path& file);

/// The settings in "server.json" of a data folder. A folder without one gets a copy of the sample.
Settings settingsOfFolder(const std::filesystem::path& dataDir);

/// Gift codes are compared in capitals, so that players can type them either way.
std::string inCapitals(std::string code);

} // namespace iron::server
