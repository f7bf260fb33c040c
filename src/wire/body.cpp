/*
 * Combines each byte with a running key by exclusive or and wraps the result in Base64; decoding
 * undoes the two steps in reverse.
 */
#include "wire/body.h"

#include "wire/base64.h"

namespace iron::wire {
namespace {

/// Its own inverse.
void scramble(std::string& bytes, WireKeys keys) {
    // The modulus must not be zero. With the default settings the key runs from 113 to 250, then
    // restarts at 0.
    std::size_t key = keys.offset % keys.modulus;
    for (char& byte : bytes) {
        byte = static_cast<char>(byte ^ static_cast<char>(key));
        key = key + 1 == keys.modulus ? 0 : key + 1;
    }
}

} // namespace

std::string encodeBody(std::string_view text, WireKeys keys) {
    std::string bytes(text);
    scramble(bytes, keys);
    return Base64::encode(bytes);
}

std::optional<std::string> decodeBody(std::string_view body, WireKeys keys) {
    if (body.size() > kMaxBodyBytes) {
        return std::nullopt;
    }
    auto bytes = Base64::decode(body);
    if (bytes) {
        scramble(*bytes, keys);
    }
    return bytes;
}

} // namespace iron::wire
