#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace iron::bake {

struct Output {
    std::string path; ///< Below the output folder, such as "embedded/sounds/hit.ogg".
    std::string bytes;

    bool operator==(const Output&) const = default;
};
using Outputs = std::vector<Output>;

/// Results of earlier work, filed under a digest of all that they were made from. Several bakers may
/// share one folder at the same time; a damaged entry is simply made again.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// What is filed under `key`, or else what `make` returns, which is then filed.
    Outputs remember(const std::string& key, const std::function<Outputs()>& make) const;

    /// Drops the entries that no bake has asked for in a month.
    void prune() const;

private:
    std::filesystem::path folder_;
};

} // namespace iron::bake
