/*
 * Keeps the results of earlier work on disk, so that they are read back instead of made again. The
 * key is digested into a file name, and the file holds one job's outputs as length-prefixed
 * fields. Looking an entry up also renews its modification time, which is the record of use that
 * pruning goes by.
 */
#include "bake/cache.h"

#include "bake/files.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>

namespace iron::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::days kShelfLife{30};
constexpr std::string_view kEnd = "end";

/// An entry is a run of "LENGTH:BYTES" fields, a path and its contents in turn, and then kEnd.
std::string pack(const Outputs& outputs) {
    std::string entry;
    for (const auto& [path, bytes] : outputs) {
        entry += fmt::format("{}:{}{}:", path.size(), path, bytes.size());
        entry += bytes;
    }
    return entry.append(kEnd);
}

bool takeField(std::string_view& entry, std::string& field) {
    std::size_t size = 0;
    const auto [colon, error] = std::from_chars(entry.data(), entry.data() + entry.size(), size);
    const std::size_t start = colon - entry.data() + 1;
    // With "3:abc" the number ends at the colon, start is 2 and 3 bytes are left, so the field is
    // taken. What is left is found by subtraction, since start + size could overflow on a damaged
    // length.
    if (error != std::errc() || start > entry.size() || size > entry.size() - start) {
        return false;
    }
    field = entry.substr(start, size);
    entry.remove_prefix(start + size);
    return true;
}

std::optional<Outputs> unpack(std::string_view entry) {
    Outputs outputs;
    while (entry != kEnd) {
        Output& output = outputs.emplace_back();
        if (!takeField(entry, output.path) || !takeField(entry, output.bytes)) {
            return std::nullopt;
        }
    }
    return outputs;
}

} // namespace

Outputs Cache::remember(const std::string& key, const std::function<Outputs()>& make) const {
    const std::string name = digest({key});
    const fs::path file = folder_ / name.substr(0, 2) / (name + ".baked");
    std::error_code absent;
    // One call both tests for the entry and marks it as used: it sets `absent` if there is no such
    // file.
    fs::last_write_time(file, fs::file_time_type::clock::now(), absent);
    if (!absent) {
        if (std::optional<Outputs> outputs = unpack(readFile(file))) {
            return *std::move(outputs);
        }
    }
    Outputs outputs = make();
    writeFile(file, pack(outputs));
    return outputs;
}

void Cache::prune() const {
    const auto oldest = fs::file_time_type::clock::now() - kShelfLife;
    for (const fs::path& file : filesBelow(folder_)) {
        std::error_code gone;
        if (file.extension() == ".baked" && fs::last_write_time(file, gone) < oldest) {
            fs::remove(file, gone);
        }
    }
}

} // namespace iron::bake
