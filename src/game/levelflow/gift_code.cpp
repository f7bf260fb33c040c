/*
 * Checks gift codes and turns the server's answers into reward rows. giftEventId tests a code's
 * form locally and extracts the event number; role and goods then read the JSON answers, with
 * parseGoods splitting the item lists. Malformed codes and answers give nullopt, while a malformed
 * item inside a list is merely skipped.
 */
#include "game/levelflow/gift_code.h"

#include "platform/numbers.h"
#include "platform/utf8.h"
#include "wire/json.h"

#include <charconv>

namespace iron {
namespace {

constexpr std::size_t kFreeCharacters = 12;
constexpr int kRoles = 3;

// The whole text must be a number from 0 up that fits an int: "12" passes, while "", "12a" and
// "-1" give nullopt.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() && value >= 0 ? std::optional(value) : std::nullopt;
}

const wire::Json& listIn(const wire::Json& object, const char* key) {
    // Static, because the function returns a reference that must outlive the call.
    static const wire::Json kNone = wire::Json::array();
    return object.contains(key) && object[key].is_array() ? object[key] : kNone;
}

} // namespace

std::optional<int> giftEventId(std::string_view code) {
    // Decoded first, so that lengths count characters and not bytes.
    const std::u32string characters = decodeUtf8(code);
    if (characters.size() <= kFreeCharacters) {
        return std::nullopt;
    }
    const char32_t digit = characters[kFreeCharacters];
    const std::u32string tail = characters.substr(kFreeCharacters + 1);
    // The thirteenth character tells how many must follow. After twelve free ones, "345x" passes,
    // as three follow the 3, and gives event 45; "3abc" gives 0 for want of leading digits.
    if (digit < '1' || digit > '9' || tail.size() != digit - '0') {
        return std::nullopt;
    }
    return wholeNumber(encodeUtf8(tail.substr(0, tail.find_first_not_of(U"0123456789")))).value_or(0);
}

std::vector<RewardRow> parseGoods(std::string_view text) {
    std::vector<RewardRow> goods;
    // Every item needs its closing bar: "3:2|7:1|" gives two rows, but "3:2|7:1" only the first.
    for (std::size_t bar = 0; (bar = text.find('|')) != text.npos; text.remove_prefix(bar + 1)) {
        const std::string_view item = text.substr(0, bar);
        const std::size_t colon = item.find(':');
        const auto id = wholeNumber(item.substr(0, colon));
        // Without the npos test, colon + 1 would wrap to 0 and "5" would be read as both id and
        // count.
        const auto count = colon == item.npos ? std::nullopt : wholeNumber(item.substr(colon + 1));
        if (id && count) {
            goods.push_back({*id, *count});
        }
    }
    return goods;
}

std::optional<int> GiftAnswer::role(std::string_view answer) {
    const auto json = wire::parseJson(answer);
    const auto role = json ? wholeNumber(wire::looseText(*json, "Role")) : std::nullopt;
    // Accepts 0 to 2 or kAnyHero, so goods() can use it as an index.
    return role && (*role < kRoles || *role == kAnyHero) ? role : std::nullopt;
}

std::optional<std::vector<RewardRow>> GiftAnswer::goods(std::string_view answer, int playerRole,
                                                        double draw) {
    const auto meantFor = role(answer);
    if (!meantFor) {
        return std::nullopt;
    }
    // Cannot be empty here, as role() has already parsed the same text. `entries` refers into this
    // object.
    const wire::Json json = *wire::parseJson(answer);
    const wire::Json& entries = listIn(json, "Data");
    const std::size_t index = *meantFor == kAnyHero ? playerRole : *meantFor;
    if (index >= entries.size() || !entries[index].is_object()) {
        return std::nullopt;
    }
    std::vector<RewardRow> all = parseGoods(wire::looseText(entries[index], "Sure"));
    if (const wire::Json& choices = listIn(entries[index], "Random"); !choices.empty()) {
        // One choice is added to the sure goods: a draw of 0.6 among four gives index 2. The draw
        // must stay below 1, or the index would pass the end.
        const wire::Json& choice = choices[toInt(draw * static_cast<double>(choices.size()))];
        std::ranges::copy(parseGoods(wire::looseText(choice, "Data")), std::back_inserter(all));
    }
    return all;
}

} // namespace iron
