/*
 * Tests the text encodings: Base64, the scrambled request body, loosely read JSON and the save
 * text. The save tests build their input with saveObject and compare whole values after a round
 * trip. Some undo the outer Base64 first, to look at or damage the text inside it.
 */
#include "support/mutation.h"
#include "wire/base64.h"
#include "wire/body.h"
#include "wire/json.h"
#include "wire/save_text.h"

#include <gtest/gtest.h>

namespace iron::wire {
namespace {

// Mixes nested lists, non-ASCII text, null and a number too large for 32 bits. Varying gold gives
// otherwise equal saves.
Value saveObject(int gold) {
    Value save = Value::object();
    save.set("save1", Value::list({1, 23, gold, "青龙偃月刀", Value::list({true, 1.5e12})}));
    save.set("save2", Value::null());
    save.set("ticket", 300);
    return save;
}

TEST(Base64, MatchesTheStandard) {
    // Lengths from zero to four bytes cover each kind of padding, and the last case yields both
    // "+" and "/".
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes);
    }
    // In turn: a length that is no multiple of four, a lone digit that cannot fill a byte, a
    // space, and padding in the middle.
    for (const char* text : {"Zg=", "Z===", "Zm 9", "Zg==Zg=="}) {
        EXPECT_FALSE(Base64::decode(text)) << text;
    }
}

TEST(Body, ScramblesEachByteByItsPosition) {
    // "{" ^ 113 and "}" ^ 114 are 0x0A and 0x0F.
    EXPECT_EQ(encodeBody("{}"), "Cg8=");
    // Scrambling zeros by XOR lays the keys bare. They count up from 113, so position 136 has 249
    // (F9) and 137 has 250 (FA), after which they start again at 0.
    const std::string keys = *Base64::decode(encodeBody(std::string(140, '\0')));
    EXPECT_EQ(keys.substr(136), std::string("\xF9\xFA\x00\x01", 4));
    EXPECT_EQ(decodeBody(encodeBody("{\"Name\":\"关羽\"}")), "{\"Name\":\"关羽\"}");
    EXPECT_FALSE(decodeBody(std::string(kMaxBodyBytes + 4, 'A')));
}

TEST(Json, ReadsNumbersLooselyAndBoundsNesting) {
    // The brackets in "e" are text, even after the escaped quote, so they must not count as
    // nesting.
    const Json json = *parseJson(R"({"a":"12","b":-3.9,"c":1e30,"d":[1],"e":"[[[[[[[[[[[[[[[[[[[[\"["})");
    EXPECT_EQ(looseInt(json, "a"), 12);
    EXPECT_EQ(looseInt(json, "b"), -3);
    EXPECT_EQ(looseInt(json, "c"), 2147483647);
    EXPECT_EQ(looseInt(json, "d"), 0);
    EXPECT_FALSE(parseJson(std::string(5000, '[') + std::string(5000, ']')));
}

TEST(SaveText, ReadsBackWhereverTheMarkerStands) {
    // Both ends of the range are tried, since the marker must never stand first or last in the
    // decoded text.
    for (const double place : {0.0, 0.37, 0.9999999}) {
        const std::string text = getFakeData(saveObject(1), place);
        const std::string middle = *Base64::decode(text);
        EXPECT_FALSE(middle.starts_with("IronOathSaves") || middle.ends_with("IronOathSaves"));
        EXPECT_EQ(getReallyData(text), saveObject(1));
    }
}

TEST(SaveText, ReadsATextMadeByOtherTools) {
    // A fixed text catches a change made to writer and reader alike, which a round trip would
    // miss.
    const auto save = getReallyData("ZUp6anVJcm9uT2F0aFNhdmVzR2JrTFpOTXprNTNZV0ZsWGdBU0UxaXk=");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->get("ticket").asInt(), 5);
}

TEST(SaveText, ReadsTheEndingOfEarlyVersions) {
    int padded = 0;
    for (int gold = 1; gold < 1'000'000'000; gold *= 10) {
        std::string text = getFakeData(saveObject(gold), 0.5);
        // Counts the texts that really end in padding; with none, the replacement below would test
        // nothing.
        padded += text.ends_with('=') ? 1 : 0;
        std::ranges::replace(text, '=', 'A');
        EXPECT_EQ(getReallyData(text), saveObject(gold));
    }
    EXPECT_GT(padded, 0);
}

TEST(SaveText, RefusesWhatIsNoSave) {
    Value huge = Value::object();
    huge.set("save1", std::string(20 << 20, 'x'));
    EXPECT_FALSE(getReallyData(getFakeData(huge, 0.5)));
    EXPECT_FALSE(getReallyData(getFakeData(Value::list({1}), 0.5)));
    EXPECT_FALSE(getReallyData(getFakeData(saveObject(1), 0.5, {.mask = 0x11})));
    EXPECT_FALSE(getReallyData(""));
}

TEST(SaveText, DamageNeverReadsAsAnotherSave) {
    const std::string middle = *Base64::decode(getFakeData(saveObject(4500), 0.5));
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        // The damage is done beneath the Base64 layer, which is then rebuilt, so that layer cannot
        // be what refuses it.
        const auto save = getReallyData(Base64::encode(mutated(middle, random)));
        ASSERT_TRUE(!save || save == saveObject(4500));
    }
}

} // namespace
} // namespace iron::wire
