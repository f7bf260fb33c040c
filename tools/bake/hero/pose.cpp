/*
 * Works out the value of each channel at a given time from the keys of a move. A Timeline starts
 * with the stance as its first key, and addKey copies the last key before laying the new settings
 * over it, so every key holds the full set of channels. Settings keep the scope they came from,
 * and at evaluates them for the time asked.
 */
#include "bake/hero/pose.h"

#include "bake/svg/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace iron::bake {
namespace {

// Any other attribute of a key or pose is taken for a channel.
const std::set<std::string_view> kNotChannels = {"id", "f", "ease", "pose", "if", "with", "default"};

} // namespace

const std::string& Channels::text(const std::string& channel) const {
    const auto found = values_.find(channel);
    if (found == values_.end()) {
        throw BakeError(fmt::format("the stance has no channel \"{}\"", channel));
    }
    return found->second;
}

std::vector<double> Channels::numbers(const std::string& channel, std::size_t count) const {
    std::vector<double> found = bake::numbers(text(channel));
    if (found.size() != count) {
        throw BakeError(fmt::format("{}=\"{}\" should hold {} numbers", channel, text(channel), count));
    }
    return found;
}

// Base poses are taken first, in the order listed, so a later base wins over an earlier one and
// the element's own attributes win over both.
void Timeline::Key::take(const Scope& pose) {
    const std::string bases = pose.text("pose");
    for (const std::string_view id : split(bases)) {
        take(pose.enter(pose.part(id)).value());
    }
    for (const pugi::xml_attribute channel : pose.node.attributes()) {
        if (!kNotChannels.contains(channel.name())) {
            settings.insert_or_assign(channel.name(), Setting{pose, frame});
        }
    }
}

Timeline::Timeline(const Scope& stance) {
    keys_.emplace_back().take(stance);
}

void Timeline::addKey(const Scope& key) {
    Key next = keys_.back();
    next.frame = key.numbers("f", 1, 1)[0];
    next.easing = key.text("ease");
    next.take(key);
    // A channel unknown to the stance would make the map grow. Two keys may share a frame: the
    // second then takes over from that frame on.
    if (next.frame < keys_.back().frame || next.settings.size() != keys_.back().settings.size()) {
        throw BakeError("a key is out of order, or sets a channel that the stance lacks");
    }
    keys_.push_back(std::move(next));
}

Channels Timeline::at(const Time& time, const Jumps& jumps) const {
    // Finds the first key later than the time: with keys at 0, 4 and 10, frame 4 goes from key 4
    // towards key 10. Past the last key both ends are the same and its values hold.
    const auto after = std::ranges::upper_bound(keys_, time.frame, {}, &Key::frame);
    const Key& from = *std::prev(after);
    const Key& to = after == keys_.end() ? from : *after;
    const auto valueOf = [&](const Key& key, const std::string& channel) {
        auto [scope, since] = key.settings.at(channel);
        scope.setTime(time);
        // k counts frames from the key that set the channel, even when later keys carry it on: set
        // at 4, it is 3 at frame 7. For a key still ahead it is negative.
        scope.variables.set("k", time.frame - since);
        return scope.located([&] { return scope.text(channel.c_str()); });
    };

    Channels channels;
    for (const auto& [channel, setting] : from.settings) {
        std::string value = valueOf(from, channel);
        const auto tie = jumps.tied.find(channel);
        const bool jumpsHere =
            jumps.always.contains(channel) ||
            (tie != jumps.tied.end() && valueOf(from, tie->second) != valueOf(to, tie->second));
        if (&from != &to && !jumpsHere) {
            const std::string keys = fmt::format("{}: {}; {} {}: {}", from.frame, value, to.frame, to.easing,
                                                 valueOf(to, channel));
            value = valueAt(channel, keys, time);
        }
        channels.set(channel, std::move(value));
    }
    return channels;
}

} // namespace iron::bake
