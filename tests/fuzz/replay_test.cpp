// Every fuzz target, run on its seeds and on the inputs kept in inputs/TARGET/: those that once broke a
// rule or crashed, and those that the fuzzer found to reach new code.

#include "fuzz/target.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace iron::fuzz {

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

namespace {

namespace fs = std::filesystem;

const fs::path kInputs = IRON_FUZZ_INPUTS;

std::string contentOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::vector<fs::path> inputsOf(std::string_view target) {
    std::vector<fs::path> files;
    if (fs::is_directory(kInputs / target)) {
        std::ranges::copy(fs::directory_iterator(kInputs / target), std::back_inserter(files));
    }
    std::ranges::sort(files);
    return files;
}

class FuzzTarget : public testing::TestWithParam<Target> {};

/// The seeds must be taken as sound, and no kept input may break a rule. With IRON_OATH_FUZZ_SEEDS set to
/// a folder, the seeds are also written to TARGET/ in it, for a fuzzer to start from.
TEST_P(FuzzTarget, TakesItsSeedsAsSoundAndKeepsItsRulesOnEveryKeptInput) {
    const Target& target = GetParam();
    const std::vector<std::string> seeds = target.seeds();
    ASSERT_FALSE(seeds.empty());
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        EXPECT_TRUE(target.entry(seeds[i])) << "seed " << i;
    }
    for (const fs::path& file : inputsOf(target.name)) {
        EXPECT_NO_THROW(target.entry(contentOf(file))) << file.filename();
    }
    if (const char* folder = std::getenv("IRON_OATH_FUZZ_SEEDS")) {
        const fs::path out = fs::path(folder) / target.name;
        fs::create_directories(out);
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            std::ofstream(out / fmt::format("seed-{}", i), std::ios::binary) << seeds[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, FuzzTarget, testing::ValuesIn(targets()),
                         [](const auto& target) { return std::string(target.param.name); });

} // namespace
} // namespace iron::fuzz
