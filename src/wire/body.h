#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace iron::wire {

/// The platform code of the first zone and of the wallet; other zones append "_" and their id.
inline constexpr std::string_view kPlatformCode = "android_7185";

/// No request or answer is longer than this on the wire. A full save takes some 20 KB.
inline constexpr std::size_t kMaxBodyBytes = 4 << 20;

/// The scramble's two settings; game and server must agree on them.
struct WireKeys {
    std::size_t offset = 113;
    std::size_t modulus = 251;
};

/// Scrambles a request or an answer by byte position, then writes it in Base64. This hides nothing from
/// an eavesdropper: secrecy is the business of TLS.
std::string encodeBody(std::string_view text, WireKeys keys = {});

/// Nothing for a body that is too long or not Base64.
std::optional<std::string> decodeBody(std::string_view body, WireKeys keys = {});

} // namespace iron::wire
