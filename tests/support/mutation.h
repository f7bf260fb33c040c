#pragma once

#include <random>
#include <string>

namespace iron {

/// The bytes with a few of them changed, dropped, repeated or cut off.
inline std::string mutated(std::string bytes, std::mt19937& random) {
    for (auto edits = 1 + random() % 3; edits > 0 && !bytes.empty(); --edits) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 8) {
        case 0:
            bytes.resize(at);
            break;
        case 1:
            bytes.erase(at, 1 + random() % 4);
            break;
        case 2:
            bytes.insert(at, bytes.substr(random() % bytes.size(), 12));
            break;
        default:
            bytes[at] = static_cast<char>(random() % 2 ? random() : bytes[random() % bytes.size()]);
        }
    }
    return bytes;
}

} // namespace iron
