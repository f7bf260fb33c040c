#include "wire/save_text.h"

#include "wire/amf3.h"
#include "wire/base64.h"
#include "wire/body.h"
#include "wire/compression.h"

#include <algorithm>

namespace iron::wire {
namespace {

/// Four full characters inflate to under 50 KB.
constexpr std::size_t kMaxInflatedBytes = 8 << 20;

/// Its own inverse.
void applyMask(std::string& bytes, std::uint8_t mask) {
    for (std::size_t i = 3; i < bytes.size(); i += 4) {
        bytes[i] = static_cast<char>(bytes[i] ^ mask);
    }
}

} // namespace

std::string getFakeData(const Value& saveObject, double markerPlace, const SaveKeys& keys) {
    std::string packed = compressed(writeAmf3(saveObject));
    applyMask(packed, keys.mask);
    std::string text = Base64::encode(packed);
    const std::size_t lastPlace = text.size() - 1;
    const auto place = 1 + static_cast<std::size_t>(static_cast<double>(lastPlace) * markerPlace);
    text.insert(std::min(place, lastPlace), keys.marker);
    return Base64::encode(text);
}

std::optional<Value> getReallyData(std::string_view saveText, const SaveKeys& keys) {
    // Early versions ended the text in "A" where "=" belongs. That leaves zero characters after the inner
    // text, which the second decoding ignores.
    auto text = saveText.size() <= kMaxBodyBytes ? Base64::decode(saveText) : std::nullopt;
    const std::size_t place = text ? text->find(keys.marker) : std::string::npos;
    if (place == std::string::npos) {
        return std::nullopt;
    }
    auto packed = Base64::decode(text->erase(place, keys.marker.size()));
    if (!packed) {
        return std::nullopt;
    }
    applyMask(*packed, keys.mask);
    const auto bytes = decompressed(std::move(*packed), kMaxInflatedBytes);
    auto value = bytes ? readAmf3(*bytes) : std::nullopt;
    if (!value || !value->isObject()) {
        return std::nullopt;
    }
    return value;
}

} // namespace iron::wire
