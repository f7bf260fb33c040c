#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace iron::bake {

/// Named texts. A copy is cheap, and what is set on it hides earlier values from that copy alone.
class Variables {
public:
    struct Binding;

    void set(std::string_view name, std::string value);
    void set(std::string_view name, double value);
    const Binding* find(std::string_view name) const;

private:
    std::shared_ptr<const Binding> latest_;
};

struct Variables::Binding {
    std::string name, value;
    Variables earlier; ///< The variables as they were before this one was set.
};

/// Numbers that look random and are the same on every machine.
class Dice {
public:
    Dice() = default;
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// Other dice, which depend only on these and on `salt`.
    Dice fork(std::uint64_t salt) const;
    Dice fork(std::string_view salt) const;
    double between(double low, double high);

private:
    std::uint64_t next();

    std::uint64_t state_ = 0;
};

bool holds(std::string_view condition, const Variables& variables, Dice dice = Dice());

/// The text with every {expression} worked out.
std::string substitute(std::string_view text, const Variables& variables, Dice dice = Dice());

} // namespace iron::bake
