/*
 * Checks how address texts become ranges, and how the client behind a chain of proxies is found.
 * Both tests walk a table of cases, so a new rule is one more row, and a failing row names itself
 * in the message. The first settles what a range contains; the second relies on that, since
 * forwardedClient compares the peer and the listed hops with the ranges it is given. Where the
 * list yields no usable client, the expected answer is the peer's own address.
 */
#include "server/proxies.h"

#include <gmock/gmock.h>

namespace iron::server {
namespace {

// value() turns a mistyped range into a failure here, instead of a shorter list that would quietly
// change what a case means.
std::vector<AddressRange> ranges(std::initializer_list<const char*> texts) {
    std::vector<AddressRange> result;
    for (const char* text : texts) {
        result.push_back(parseRange(text).value());
    }
    return result;
}

std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

TEST(AnAddressRange, HoldsTheAddressesThatShareItsPrefix) {
    struct Case {
        const char* range;
        const char* address;
        bool inside;
    };
    const Case cases[] = {
        {"10.0.0.0/8", "10.255.1.2", true},
        {"10.0.0.0/8", "11.0.0.0", false},
        {"192.168.0.0/23", "192.168.1.255", true},
        {"192.168.0.0/23", "192.168.2.0", false},
        {"127.0.0.1", "127.0.0.1", true},
        {"127.0.0.1", "127.0.0.2", false},
        {"0.0.0.0/0", "203.0.113.9", true},
        {"0.0.0.0/0", "::1", false},
        {"::1", "::1", true},
        {"::1", "::2", false},
        {"fd00::/8", "fd12:3456::1", true},
        {"fd00::/8", "fe80::1", false},
        {"127.0.0.1", "::ffff:127.0.0.1", true},
        {"::ffff:10.0.0.0/104", "10.3.4.5", true},
        {"::ffff:10.0.0.0/104", "11.3.4.5", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseRange(c.range).value().contains(parseAddress(c.address).value()), c.inside)
            << c.range << " and " << c.address;
    }
}

TEST(TheForwardedClient, IsTheRightmostHopThatNoTrustedProxyIs) {
    const auto trusted = ranges({"127.0.0.1", "10.0.0.0/8", "::1"});
    struct Case {
        const char* what;
        std::string peer;
        std::vector<std::string> lines;
        std::string client;
    };
    // The list is read from the right, and an unreadable entry met there ends the search at the
    // peer instead of moving on to the left. The last two rows fix the limit: one client and 15
    // proxies make 16 entries and are believed, while 17 are not.
    const Case cases[] = {
        {"a peer that is no proxy names itself whatever it writes",
         "127.0.0.6",
         {"203.0.113.9"},
         "127.0.0.6"},
        {"a proxy that forwards nothing", "127.0.0.1", {}, "127.0.0.1"},
        {"one hop", "127.0.0.1", {"203.0.113.9"}, "203.0.113.9"},
        {"what the player wrote stands left of the hop",
         "127.0.0.1",
         {"198.51.100.1, 203.0.113.9"},
         "203.0.113.9"},
        {"a second trusted proxy is passed over",
         "127.0.0.1",
         {"198.51.100.1,203.0.113.9,\t10.1.2.3"},
         "203.0.113.9"},
        {"the lines read as one list", "::1", {"198.51.100.1, 203.0.113.9", " 10.1.2.3 "}, "203.0.113.9"},
        {"garbage left of the hop is never read",
         "127.0.0.1",
         {"garbage, [::1], 1.2.3.4:80, , " + repeated("x", 5000), "203.0.113.9"},
         "203.0.113.9"},
        {"thousands of entries left of the hop",
         "127.0.0.1",
         {repeated("1,", 2000) + "203.0.113.9"},
         "203.0.113.9"},
        {"an IPv6 player, written shortest", "127.0.0.1", {"2001:DB8:0::1"}, "2001:db8::1"},
        {"an IPv4 player written as IPv6", "::ffff:127.0.0.1", {"::ffff:203.0.113.9"}, "203.0.113.9"},
        {"no address", "127.0.0.1", {""}, "127.0.0.1"},
        {"only commas", "127.0.0.1", {",,,"}, "127.0.0.1"},
        {"garbage at the hop", "127.0.0.1", {"203.0.113.9, unknown"}, "127.0.0.1"},
        {"a port", "127.0.0.1", {"203.0.113.9:4000"}, "127.0.0.1"},
        {"brackets", "127.0.0.1", {"[2001:db8::1]"}, "127.0.0.1"},
        {"a zone", "127.0.0.1", {"fe80::1%eth0"}, "127.0.0.1"},
        {"several kilobytes", "127.0.0.1", {repeated("9", 5000)}, "127.0.0.1"},
        {"every hop trusted", "127.0.0.1", {"10.0.0.1, 10.0.0.2"}, "127.0.0.1"},
        {"the longest chain believed",
         "127.0.0.1",
         {"203.0.113.9" + repeated(", 10.0.0.1", 15)},
         "203.0.113.9"},
        {"a longer one", "127.0.0.1", {"203.0.113.9" + repeated(", 10.0.0.1", 16)}, "127.0.0.1"},
    };
    for (const Case& c : cases) {
        // The views borrow the strings of the case, which outlives the call.
        const std::vector<std::string_view> lines(c.lines.begin(), c.lines.end());
        EXPECT_EQ(forwardedClient(c.peer, lines, trusted), c.client) << c.what;
    }
    EXPECT_EQ(forwardedClient("127.0.0.1", std::vector<std::string_view>{"203.0.113.9"}, {}), "127.0.0.1")
        << "nobody is trusted by default";
}

} // namespace
} // namespace iron::server
