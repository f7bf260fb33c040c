/*
 * Keeps each named text in a file of its own under the data folder. fileOf turns a name into a
 * path, and write fills a draft beside the target, then renames it over the old file. A reader
 * thus finds the old text or the new, never a part.
 */
#include "platform/device_store.h"

#include "platform/files.h"
#include "platform/log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstring>

namespace iron {
namespace {

namespace fs = std::filesystem;

fs::path chosenFolder;
std::function<void(int)> writeFailureHandler;

fs::path fileOf(std::string_view name) {
    std::string escaped;
    for (const unsigned char byte : name) {
        // Dots, slashes and the percent sign are escaped too, so a name cannot climb out of the
        // folder and different names cannot meet: "a/b" becomes "a%2Fb.txt".
        const bool plain = byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '_');
        escaped += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return DeviceStore::folder() / "device" / (escaped + ".txt");
}

bool writeAndSync(const fs::path& file, std::string_view text) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return false;
    }
    // One write may take just a part of the text, so the loop goes on with the remainder until
    // none is left or a call fails.
    for (ssize_t written = 0;
         !text.empty() && (written = ::write(descriptor, text.data(), text.size())) > 0;) {
        text.remove_prefix(written);
    }
    const bool whole = text.empty() && fsync(descriptor) == 0;
    // close stands first so that it runs even after a failed write.
    return close(descriptor) == 0 && whole;
}

} // namespace

fs::path DeviceStore::folder() {
    if (!chosenFolder.empty()) {
        return chosenFolder;
    }
    // A relative path is ignored, as the XDG rules ask.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return fs::path(dataHome) / "iron-oath";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/iron-oath";
}

void DeviceStore::setFolder(fs::path path) {
    chosenFolder = std::move(path);
}

std::optional<std::string> DeviceStore::read(std::string_view name) {
    return readFile(fileOf(name));
}

bool DeviceStore::write(std::string_view name, std::string_view text) {
    const fs::path file = fileOf(name);
    // The process number keeps two running copies from sharing a draft.
    const fs::path draft = fs::path(file).concat(fmt::format(".{}", getpid()));
    std::error_code ignored; // A folder that cannot be made shows in the write.
    fs::create_directories(file.parent_path(), ignored);
    if (writeAndSync(draft, text) && std::rename(draft.c_str(), file.c_str()) == 0) {
        return true;
    }
    // Saved at once, since logging and removing the draft may change errno.
    const int error = errno;
    logWarning(fmt::format("cannot write {}: {}", file.string(), std::strerror(error)));
    fs::remove(draft, ignored);
    if (writeFailureHandler) {
        writeFailureHandler(error);
    }
    return false;
}

void DeviceStore::onWriteFailure(std::function<void(int error)> handler) {
    writeFailureHandler = std::move(handler);
}

void DeviceStore::erase(std::string_view name) {
    std::error_code ignored;
    fs::remove(fileOf(name), ignored);
}

} // namespace iron
