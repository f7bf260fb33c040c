#pragma once

#include "bake/svg/scope.h"

#include <map>
#include <set>

namespace iron::bake {

/// The value of every channel of a hero in one frame. docs/hero-art.md lists the channels.
class Channels {
public:
    void set(const std::string& channel, std::string value) { values_[channel] = std::move(value); }

    const std::string& text(const std::string& channel) const;
    /// A channel that holds exactly `count` numbers.
    std::vector<double> numbers(const std::string& channel, std::size_t count) const;
    double number(const std::string& channel) const { return numbers(channel, 1).front(); }

private:
    std::map<std::string, std::string> values_;
};

/// The channels that do not move smoothly from key to key.
struct Jumps {
    std::set<std::string> always;
    /// A place jumps when the channel that it is tied to changes: a new trail starts where it is put.
    std::map<std::string, std::string> tied;
};

/// The keys of a `move`. Each key carries on whatever it does not set from the key before it.
class Timeline {
public:
    /// Starts as `stance` alone, until keys are added.
    explicit Timeline(const Scope& stance);

    void addKey(const Scope& key);
    Channels at(const Time& time, const Jumps& jumps) const;

private:
    struct Setting {
        Scope scope;      ///< The key or pose that gives the channel.
        double since = 0; ///< The frame of that key.
    };
    struct Key {
        double frame = 0;
        std::string easing;
        std::map<std::string, Setting> settings;

        void take(const Scope& pose);
    };

    std::vector<Key> keys_;
};

} // namespace iron::bake
