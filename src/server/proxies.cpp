/*
 * Reads addresses and ranges from text and works out which address a proxied request came from.
 * Parsing brings every IPv4 address, mapped into IPv6 or not, to one form, and both the range test
 * and the walk through the forwarded header rely on that. Nothing here keeps state or throws on
 * bad text: the parsers return nothing, and forwardedClient() falls back to the peer.
 */
#include "server/proxies.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <ranges>

namespace iron::server {
namespace {

/// The longest text of an address, "ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.255".
constexpr std::size_t kLongestAddress = INET6_ADDRSTRLEN - 1;
constexpr int kIpv4Bits = 32;
constexpr int kIpv6Bits = 128;
/// An IPv4 address mapped into IPv6 lies in ::ffff:0:0/96.
constexpr int kMappedPrefixBits = 96;
constexpr std::array<std::uint8_t, 12> kMappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

bool isAddressCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.' || c == ':';
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool hasBitsPast(const IpAddress& address, int prefixBits) {
    const std::size_t bytes = address.isV4 ? 4 : 16;
    for (std::size_t bit = static_cast<std::size_t>(prefixBits); bit < bytes * 8; ++bit) {
        if ((address.bytes.at(bit / 8) >> (7 - bit % 8)) & 1) {
            return true;
        }
    }
    return false;
}

bool isTrusted(const IpAddress& address, std::span<const AddressRange> trusted) {
    return std::ranges::any_of(trusted, [&](const AddressRange& range) { return range.contains(address); });
}

} // namespace

std::string IpAddress::text() const {
    std::array<char, INET6_ADDRSTRLEN> written{};
    inet_ntop(isV4 ? AF_INET : AF_INET6, bytes.data(), written.data(), written.size());
    return written.data();
}

// Compares the whole bytes of the prefix, then the bits left over. For a /20, two bytes must be
// equal and the third is compared under the mask 0xf0. The families must match first, since the
// bytes alone do not tell them apart.
bool AddressRange::contains(const IpAddress& address) const {
    if (address.isV4 != base.isV4) {
        return false;
    }
    const auto whole = static_cast<std::size_t>(prefixBits / 8);
    if (!std::equal(base.bytes.begin(), base.bytes.begin() + static_cast<std::ptrdiff_t>(whole),
                    address.bytes.begin())) {
        return false;
    }
    const int rest = prefixBits % 8;
    // Needed for full-length prefixes too: for a /128, `whole` is 16 and at(16) would throw.
    if (rest == 0) {
        return true;
    }
    const auto mask = static_cast<std::uint8_t>(0xff << (8 - rest));
    return (base.bytes.at(whole) & mask) == (address.bytes.at(whole) & mask);
}

std::optional<IpAddress> parseAddress(std::string_view text) {
    if (text.empty() || text.size() > kLongestAddress || !std::ranges::all_of(text, isAddressCharacter)) {
        return std::nullopt;
    }
    // inet_pton() reads up to a terminating zero, which a string_view need not have.
    const std::string terminated(text);
    IpAddress address;
    if (inet_pton(AF_INET, terminated.c_str(), address.bytes.data()) == 1) {
        address.isV4 = true;
        return address;
    }
    if (inet_pton(AF_INET6, terminated.c_str(), address.bytes.data()) != 1) {
        return std::nullopt;
    }
    // Moves the last four bytes to the front and clears the rest, so that the result equals the
    // same address written as plain IPv4; the default comparison looks at all 16 bytes.
    if (std::equal(kMappedPrefix.begin(), kMappedPrefix.end(), address.bytes.begin())) {
        std::copy_n(address.bytes.begin() + kMappedPrefix.size(), 4, address.bytes.begin());
        std::fill(address.bytes.begin() + 4, address.bytes.end(), 0);
        address.isV4 = true;
    }
    return address;
}

std::optional<AddressRange> parseRange(std::string_view text) {
    const std::size_t slash = text.find('/');
    const auto address = parseAddress(text.substr(0, slash));
    if (!address) {
        return std::nullopt;
    }
    // Taken from the text, because parseAddress() reports a mapped address as IPv4 while its
    // prefix length still counts from 128 bits.
    const bool writtenAsIpv6 = text.substr(0, slash).find(':') != std::string_view::npos;
    int prefixBits = writtenAsIpv6 ? kIpv6Bits : kIpv4Bits;
    if (slash != std::string_view::npos) {
        const std::string_view digits = text.substr(slash + 1);
        // from_chars() takes a minus sign and stops at the first character that is no digit, hence
        // the checks on the sign and on `end`: "8x" is refused.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), prefixBits);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            prefixBits < 0 || prefixBits > (writtenAsIpv6 ? kIpv6Bits : kIpv4Bits)) {
            return std::nullopt;
        }
    }
    // "::ffff:10.0.0.0/104" is the range of IPv4 players that it maps, 10.0.0.0/8.
    if (writtenAsIpv6 && address->isV4) {
        // A shorter prefix would also cover IPv6 addresses that map no IPv4 one. In the example
        // above, 104 - 96 leaves 8.
        if (prefixBits < kMappedPrefixBits) {
            return std::nullopt;
        }
        prefixBits -= kMappedPrefixBits;
    }
    if (hasBitsPast(*address, prefixBits)) {
        return std::nullopt;
    }
    return AddressRange{*address, prefixBits};
}

std::string forwardedClient(const std::string& peer, std::span<const std::string_view> forwardedFor,
                            std::span<const AddressRange> trusted) {
    const auto proxy = parseAddress(peer);
    if (!proxy || !isTrusted(*proxy, trusted)) {
        return peer;
    }
    std::size_t hops = 0;
    for (const std::string_view line : std::views::reverse(forwardedFor)) {
        std::string_view rest = line;
        for (;;) {
            const std::size_t comma = rest.rfind(',');
            const std::string_view entry =
                trimmed(comma == std::string_view::npos ? rest : rest.substr(comma + 1));
            const auto address = parseAddress(entry);
            // An empty entry, as a trailing comma leaves, does not parse and ends the walk here as
            // well.
            if (!address || ++hops > kMostForwardingHops) {
                return peer;
            }
            if (!isTrusted(*address, trusted)) {
                return address->text();
            }
            if (comma == std::string_view::npos) {
                break;
            }
            rest = rest.substr(0, comma);
        }
    }
    // Every hop is a trusted proxy, or none is named: nothing says who stands behind them.
    return peer;
}

} // namespace iron::server
