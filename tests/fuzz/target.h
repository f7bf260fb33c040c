#pragma once

// A fuzz target is one function that takes any bytes. Under libFuzzer it is the program's entry point; in
// the plain build every target registers itself, so that one test program replays their seeds and the inputs
// that they once broke on.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace iron::fuzz {

/// A rule that the program broke on some input.
struct Broken : std::logic_error {
    using std::logic_error::logic_error;
};

inline void require(bool holds, const char* rule) {
    if (!holds) {
        throw Broken(rule);
    }
}

struct Target {
    std::string_view name;
    /// Tells whether the program took the bytes as sound all the way through, as it must take a seed.
    /// Throws Broken.
    bool (*entry)(std::string_view bytes);
    /// Real encodings to start from.
    std::vector<std::string> (*seeds)();
};

inline std::vector<Target>& targets() {
    static std::vector<Target> all;
    return all;
}

struct Registration {
    explicit Registration(const Target& target) { targets().push_back(target); }
};

} // namespace iron::fuzz

#ifdef IRON_OATH_LIBFUZZER
#define IRON_FUZZ_TARGET(NAME, ENTRY, SEEDS)                                                                 \
    [[maybe_unused]] constexpr auto kSeeds = SEEDS;                                                          \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                      \
        try {                                                                                                \
            ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));                              \
        } catch (const ::iron::fuzz::Broken& broken) {                                                       \
            std::fprintf(stderr, "%s: %s\n", NAME, broken.what());                                           \
            std::abort();                                                                                    \
        }                                                                                                    \
        return 0;                                                                                            \
    }
#else
#define IRON_FUZZ_TARGET(NAME, ENTRY, SEEDS)                                                                 \
    namespace {                                                                                              \
    const ::iron::fuzz::Registration registration({NAME, ENTRY, SEEDS});                                     \
    }
#endif
