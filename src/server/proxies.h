#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace iron::server {

/// An IPv4 or IPv6 address as its bytes. An IPv6 address that only carries an IPv4 one ("::ffff:1.2.3.4",
/// as a server listening on both families sees IPv4 players) is that IPv4 address.
struct IpAddress {
    std::array<std::uint8_t, 16> bytes{};
    bool isV4 = false; ///< Then only the first four bytes count.

    /// In its shortest usual form: "1.2.3.4", "2001:db8::1".
    std::string text() const;
    bool operator==(const IpAddress&) const = default;
};

/// The addresses whose first `prefixBits` bits are those of `base`, as "10.0.0.0/8" says; one address is a
/// range of all its bits.
struct AddressRange {
    IpAddress base;
    int prefixBits = 0;

    bool contains(const IpAddress& address) const;
};

/// Only the plain forms that a proxy writes of its player: no port, no brackets, no zone, nothing around.
std::optional<IpAddress> parseAddress(std::string_view text);

/// An address, or one with "/" and a prefix length; none when the address has bits set past its prefix,
/// which is a typing slip rather than a range.
std::optional<AddressRange> parseRange(std::string_view text);

/// Proxies that pass requests on through more hops than this are not in front of a game server: a
/// forwarded header whose last hops are all trusted beyond it is not believed.
constexpr std::size_t kMostForwardingHops = 16;

/// The address of the player who sent a request that arrived from `peer`, as the socket has it.
///
/// When the peer is a trusted proxy, that is the rightmost entry of its `X-Forwarded-For` lines (in the
/// order that they came, each a list of addresses split by commas) that is not itself a trusted proxy: each
/// proxy adds the address that it was sent from on the right, so whatever a player wrote in the header
/// stands left of it and is never read. From any other peer the header is ignored, and so it is when it
/// cannot be read where it counts: an entry that is no plain address, or more trusted hops than
/// `kMostForwardingHops`. Then the peer is the player. Only the last `kMostForwardingHops` lines are needed.
std::string forwardedClient(const std::string& peer, std::span<const std::string_view> forwardedFor,
                            std::span<const AddressRange> trusted);

} // namespace iron::server
