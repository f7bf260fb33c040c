/*
 * Turns motions into variables. applyMotion() reads a pose, a map of names to values, and sets it
 * on the scope; readPose() and poseOf() call each other, as a pose can name motions and a motion's
 * keys hold poses. The whole pose is worked out before the first variable is set, so motions see
 * the variables as they were.
 */
#include "bake/svg/motion.h"

#include "bake/svg/text.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace iron::bake {
namespace {

using Pose = std::map<std::string, std::string, std::less<>>;

// Bounds the recursion, so that a motion which leads back to itself ends in an error instead of
// exhausting the stack.
constexpr int kDeepestNesting = 16;

Pose poseOf(std::string_view id, const Scope& scope, int depth);

/// "guard hx=10": other motions by name, and values; a later one wins.
Pose readPose(std::string_view text, const Scope& scope, int depth) {
    Pose pose;
    for (const std::string_view word : split(text)) {
        if (const std::size_t equals = word.find('='); equals != word.npos) {
            pose.insert_or_assign(std::string(word.substr(0, equals)), word.substr(equals + 1));
        } else {
            Pose named = poseOf(word, scope, depth + 1);
            // merge() keeps what `named` already has, so the motion named here overrides earlier
            // words: "hx=10 guard" takes hx from guard if guard gives it.
            named.merge(pose);
            pose = std::move(named);
        }
    }
    return pose;
}

void fillIn(Pose& pose, const Pose& other, const Scope& scope) {
    for (const auto& [name, value] : other) {
        if (!pose.contains(name)) {
            const Variables::Binding* standing = scope.variables.find(name);
            // Without a standing variable the other key's value is used, so the value stays still
            // between the two.
            pose.emplace(name, standing ? standing->value : value);
        }
    }
}

Pose poseOf(std::string_view id, const Scope& scope, int depth) {
    const pugi::xml_node motion = scope.library->find(&Source::motions, id, *scope.source, scope.node);
    if (!motion || depth > kDeepestNesting) {
        throw BakeError(motion ? fmt::format("motion \"{}\" uses itself", id)
                               : fmt::format("no motion \"{}\"", id));
    }
    const std::string text = substitute(motion.text().get(), scope.variables);
    if (text.find(':') == text.npos) {
        return readPose(text, scope, depth);
    }
    const KeySpan span = keysAround(text, scope.time);
    Pose from = readPose(span.from, scope, depth);
    Pose to = readPose(span.to, scope, depth);
    // After both calls the poses have the same names, so to[name] below finds an entry.
    fillIn(from, to, scope);
    fillIn(to, from, scope);
    for (auto& [name, value] : from) {
        const std::optional<double> start = asNumber(value);
        const std::optional<double> end = asNumber(to[name]);
        // Values that are not both numbers keep the earlier key's text until the next key.
        if (start && end) {
            value = formatNumber(std::lerp(*start, *end, span.progress));
        }
    }
    return from;
}

} // namespace

void applyMotion(std::string_view id, Scope& scope) {
    for (auto& [name, value] : readPose(id, scope, 0)) {
        scope.variables.set(name, std::move(value));
    }
}

} // namespace iron::bake
