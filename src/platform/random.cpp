#include "platform/random.h"

#include "platform/numbers.h"

#include <random>

namespace iron {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

} // namespace

double Random::next() {
    // Not a standard distribution: those differ between libraries, and a seed must replay everywhere.
    return static_cast<double>(generator()() >> 11) * 0x1p-53;
}

int Random::below(int count) {
    return toInt(next() * count);
}

void Random::seed(std::uint64_t value) {
    generator().seed(value);
}

} // namespace iron
