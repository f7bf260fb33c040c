/*
 * Packs bytes into a zlib stream in one call, and unpacks one chunk by chunk, because the unpacked
 * size is not known beforehand.
 */
#include "wire/compression.h"

#include <zlib.h>

#include <array>
#include <new>

namespace iron::wire {

std::string compressed(std::string_view bytes) {
    // The worst case for this input; compress() replaces it with the size really used, to which
    // the string is then cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK) {
        throw std::bad_alloc();
    }
    packed.resize(size);
    return packed;
}

std::optional<std::string> decompressed(std::string packed, std::size_t maxBytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string bytes;
    std::array<char, 16 << 10> chunk{};
    int status = Z_OK;
    while (status == Z_OK && bytes.size() < maxBytes) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        // A stream that breaks off makes no more progress, which yields an error status and ends
        // the loop instead of spinning.
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace iron::wire
