#include "wire/save_text.h"

#include "wire/amf3.h"
#include "wire/base64.h"
#include "wire/body.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <new>

namespace iron::wire {
namespace {

/// Four full characters inflate to under 50 KB.
constexpr std::size_t kMaxInflatedBytes = 8 << 20;

std::string pack(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK) {
        throw std::bad_alloc();
    }
    packed.resize(size);
    return packed;
}

/// Bytes after the end of the stream are ignored.
std::optional<std::string> unpack(std::string packed) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string bytes;
    std::array<char, 16 << 10> chunk{};
    int status = Z_OK;
    while (status == Z_OK && bytes.size() < kMaxInflatedBytes) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? std::optional(std::move(bytes)) : std::nullopt;
}

/// Its own inverse.
void applyMask(std::string& bytes, std::uint8_t mask) {
    for (std::size_t i = 3; i < bytes.size(); i += 4) {
        bytes[i] = static_cast<char>(bytes[i] ^ mask);
    }
}

} // namespace

std::string getFakeData(const Value& saveObject, double markerPlace, const SaveKeys& keys) {
    std::string packed = pack(writeAmf3(saveObject));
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
    const auto bytes = unpack(std::move(*packed));
    auto value = bytes ? readAmf3(*bytes) : std::nullopt;
    if (!value || !value->isObject()) {
        return std::nullopt;
    }
    return value;
}

} // namespace iron::wire
