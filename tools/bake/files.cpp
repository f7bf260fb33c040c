/*
 * Reads, writes, lists and fingerprints files for the rest of the baker. A write goes to a draft
 * beside its target and is then renamed over it, so several processes can write the same path.
 */
#include "bake/files.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>

namespace iron::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw BakeError("cannot read " + path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<unsigned> serial;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The draft lies in the target's own folder, as a rename is atomic only within one file
    // system. The process id and the serial keep writers from sharing a draft.
    const fs::path draft = path.parent_path() / fmt::format(".draft-{}-{}", getpid(), serial++);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the stream before the rename.
    file.close();
    if (file) {
        fs::rename(draft, path, error);
    }
    if (!file || error) {
        fs::remove(draft, error);
        throw BakeError("cannot write " + path.string());
    }
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

std::string digest(std::initializer_list<std::string_view> contents) {
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_MD5),
                                                                     g_checksum_free);
    const auto add = [&](std::string_view bytes) {
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), std::ssize(bytes));
    };
    for (const std::string_view content : contents) {
        // The length keeps the pieces apart: "ab", "c" is summed as 2:ab1:c, but "a", "bc" as
        // 1:a2:bc.
        add(fmt::format("{}:", content.size()));
        add(content);
    }
    return g_checksum_get_string(sum.get());
}

const std::string& bakerBuild() {
    // The running program's own file, read once in each process.
    static const std::string build = digest({readFile("/proc/self/exe")});
    return build;
}

} // namespace iron::bake
