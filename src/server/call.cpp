/*
 * Checks what a client sent before handlers use it. Values are fetched through one member lookup,
 * and a missing, mistyped or out-of-range one throws a Refusal that ends the request. Zones and
 * boards are built on these getters and measured against the number of zones on offer.
 */
#include "server/call.h"

#include "wire/body.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <optional>

namespace iron::server {
namespace {

constexpr std::int64_t kCharacterKeyStep = 10000;
constexpr std::int64_t kSaveSlots = 4;
/// A board's id holds its zone's id before these three digits.
constexpr int kBoardKindIds = 1000;

void requireForm(bool condition) {
    if (!condition) {
        throw Refusal{Refusal::kMalformed};
    }
}

/// The zone whose code the game would send as this text; nothing for a text that the game never sends.
std::optional<int> zoneOfPlatform(std::string_view platform) {
    if (platform == wire::kPlatformCode) {
        return 0;
    }
    const std::string prefix = fmt::format("{}_", wire::kPlatformCode);
    if (!platform.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string_view digits = platform.substr(prefix.size());
    int zone = 0;
    // Parsing stops at the first character that is no digit, so `end` must be the text's end:
    // "12x" would otherwise pass as zone 12.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), zone);
    // The game writes each id one way only: "android_7185_01" and "android_7185_0" name no zone.
    const bool canonical =
        error == std::errc() && end == digits.data() + digits.size() && zone > 0 && digits.front() != '0';
    return canonical ? std::optional(zone) : std::nullopt;
}

} // namespace

bool isCharacterKey(std::int64_t recordIndex) {
    // The lower bound is needed because 0 and negative multiples also leave no remainder. 20000
    // passes; 0, 25000 and 50000 do not.
    return recordIndex % kCharacterKeyStep == 0 && recordIndex >= kCharacterKeyStep &&
           recordIndex <= kSaveSlots * kCharacterKeyStep;
}

const Json& Fields::member(const char* key) const {
    const auto found = object_.find(key);
    requireForm(found != object_.end());
    return *found;
}

std::int64_t Fields::number(const char* key) const {
    const Json& value = member(key);
    requireForm(value.is_number_integer());
    const auto number = value.get<std::int64_t>();
    // An unsigned value above the signed 64-bit range turns negative in the conversion; a negative
    // result is accepted only from a value that was signed.
    requireForm(number >= 0 || !value.is_number_unsigned());
    return number;
}

int Fields::numberFrom(int least, const char* key) const {
    const std::int64_t value = number(key);
    // Compared in 64 bits before narrowing, so 4294967297 is refused instead of becoming 1.
    requireForm(value >= least && value <= std::numeric_limits<int>::max());
    return static_cast<int>(value);
}

const std::string& Fields::text(const char* key, std::size_t maxBytes) const {
    const auto* value = member(key).get_ptr<const std::string*>();
    requireForm(value && value->size() <= maxBytes);
    return *value;
}

void Fields::requireActor(const char* key, const std::string& expected) const {
    // The wide limit makes an id longer than a short text fail as a mismatch, with 403, and not as
    // malformed.
    if (text(key, wire::kMaxBodyBytes) != expected) {
        throw Refusal{Refusal::kForbidden};
    }
}

Fields Call::ownFields() const {
    fields().requireActor("Id", account.id());
    return fields();
}

const std::string& Call::zonePlatform() const {
    const std::string& platform = fields().text("Platform");
    const auto zone = zoneOfPlatform(platform);
    requireForm(zone && *zone < settings.zoneCount);
    // The client's own text can serve as a key because each zone has just one accepted spelling.
    return platform;
}

Board Call::board(const Fields& fields) const {
    const int id = fields.numberFrom(0, "Idx");
    const int kind = id % kBoardKindIds;
    // With 3 zones on offer, 2206 is zone 2 and kind 206 and passes, while 3206 names zone 3 and
    // is refused.
    requireForm(id / kBoardKindIds < settings.zoneCount && kind >= static_cast<int>(BoardKind::AllHeroes) &&
                kind <= static_cast<int>(BoardKind::Merit));
    return {id, static_cast<BoardKind>(kind)};
}

} // namespace iron::server
