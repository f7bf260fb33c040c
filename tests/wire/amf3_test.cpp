/*
 * Holds readAmf3 and writeAmf3 to AMF3 byte strings spelled out in hex, which bytesOf turns into
 * raw bytes. The first cases pin the exact bytes in both directions, and later ones cover
 * references, rarer types and input that must be refused. The last test feeds mutated bytes to the
 * reader, and whatever still reads must survive being written and read again.
 */
#include "wire/amf3.h"

#include "support/mutation.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <sstream>

namespace iron::wire {
namespace {

// Stream extraction skips whitespace, so the hex may be spaced freely to show its structure. Each
// token becomes one byte, and reading stops at the first that is not hex.
std::string bytesOf(const std::string& hex) {
    std::istringstream digits(hex);
    std::string bytes;
    for (int byte = 0; digits >> std::hex >> byte;) {
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

Value objectWith(std::string_view key, Value value) {
    Value object = Value::object();
    object.set(key, std::move(value));
    return object;
}

TEST(Amf3, WritesAndReadsBytesWorkedOutByHand) {
    // Integers take seven bits a byte, but a fourth byte holds eight: 128 is 81 00, and 2097152 is
    // 80 C0 80 00. Beyond 29 signed bits a double takes over. Lengths are shifted left with the
    // low bit set, so three bytes give 07; a clear low bit makes a reference, as in the final 06
    // 00 for the second "ab".
    const std::pair<Value, const char*> cases[] = {
        {Value(), "00"},
        {Value::null(), "01"},
        {false, "02"},
        {true, "03"},
        {127, "04 7F"},
        {128, "04 81 00"},
        {16383, "04 FF 7F"},
        {16384, "04 81 80 00"},
        {2097151, "04 FF FF 7F"},
        {2097152, "04 80 C0 80 00"},
        {268435455, "04 BF FF FF FF"},
        {-1, "04 FF FF FF FF"},
        {-268435456, "04 C0 80 80 00"},
        {268435456, "05 41 B0 00 00 00 00 00 00"},
        {0.5, "05 3F E0 00 00 00 00 00 00"},
        {"", "06 01"},
        {"关", "06 07 E5 85 B3"},
        {Value::list({1, Value::list()}), "09 05 01 04 01 09 01 01"},
        {Value::list({"ab", "", "ab"}), "09 07 01 06 05 61 62 06 01 06 00"},
        {objectWith("a", "a"), "0A 0B 01 03 61 06 00 01"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(writeAmf3(value), bytesOf(hex)) << hex;
        EXPECT_EQ(readAmf3(bytesOf(hex)), value) << hex;
    }
}

TEST(Amf3, ResolvesObjectAndTraitReferences) {
    // [{a: 1}, {a: 2} by the first one's traits and key, the first one again]
    EXPECT_EQ(readAmf3(bytesOf("09 07 01  0A 0B 01 03 61 04 01 01  0A 01 00 04 02 01  0A 02")),
              Value::list({objectWith("a", 1), objectWith("a", 2), objectWith("a", 1)}));
}

TEST(Amf3, WritesBackWhatTheGameNeverMakes) {
    for (const char* hex : {"08 01 42 70 00 00 00 00 00 00", "0C 05 00 FF", "0B 09 3C 61 2F 3E",
                            "09 03 03 6B 04 07 01 03", "0A 13 03 50 03 78 04 05", "0D 03 00 00 00 00 09",
                            "10 03 01 03 2A 01", "11 03 00 04 01 06 03 76"}) {
        const auto value = readAmf3(bytesOf(hex));
        ASSERT_TRUE(value) << hex;
        EXPECT_EQ(writeAmf3(*value), bytesOf(hex)) << hex;
    }
}

TEST(Amf3, RefusesDamagedAndHostileBytes) {
    std::string deep;
    for (int level = 0; level < 1000; ++level) {
        deep += "09 03 01 ";
    }
    // Each list holds the one before it twice, so that 30 of them would unfold into a billion.
    std::string bomb = "09 3F 01 09 01 01 ";
    // A reference is the object's index times two. The outer list is object 0 and the empty one
    // object 1, so list n points twice at object n.
    for (int list = 1; list <= 30; ++list) {
        bomb += fmt::format("09 05 01 09 {0:x} 09 {0:x} ", 2 * list);
    }
    for (const std::string& hex :
         std::vector<std::string>{"", "12", "04 81", "06 09 61", "06 00", "0A 00", "0A 01", "09 03 01 09 00",
                                  "09 FF FF FF FF 01", "0A 07 03 50", deep + "01", bomb}) {
        EXPECT_FALSE(readAmf3(bytesOf(hex))) << hex.substr(0, 40);
    }
}

TEST(Amf3, WhateverMutatedBytesReadAsSurvivesARoundTrip) {
    const std::string bytes =
        bytesOf("09 0D 01  0A 0B 01 03 61 04 01 01  0A 01 00 06 00 01  0A 02  0A 13 03 50 03 78 04 05"
                " 11 03 00 04 01 06 03 76  05 3F E0 00 00 00 00 00 00");
    std::mt19937 random(1);
    int readable = 0;
    for (int round = 0; round < 20000; ++round) {
        if (const auto value = readAmf3(mutated(bytes, random))) {
            ++readable;
            // Values are compared, not bytes, because one value can be spelled with or without
            // references.
            ASSERT_EQ(readAmf3(writeAmf3(*value)), value);
        }
    }
    // Without this, the test would also pass if nothing were readable.
    EXPECT_GT(readable, 100);
}

} // namespace
} // namespace iron::wire
