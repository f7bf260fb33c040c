/*
 * Reads whole files and finds the folder that holds the program's assets.
 */
#include "platform/files.h"

#include <SDL.h>

#include <fstream>

namespace iron {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that shrank since it was measured fails here. An empty file succeeds and gives an
    // empty text, not nullopt.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<fs::path> findApplicationFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder{SDL_GetBasePath(), SDL_free};
    if (!programFolder) {
        return std::nullopt;
    }
    // Tried in order, and the first with an assets folder wins: a program in /game/build/bin/
    // looks in /game/baked first.
    for (const char* relative : {"../../baked", "../share/iron-oath"}) {
        const fs::path folder = (fs::path(programFolder.get()) / relative).lexically_normal();
        if (std::error_code error; fs::is_directory(folder / "assets", error)) {
            return folder;
        }
    }
    return std::nullopt;
}

} // namespace iron
