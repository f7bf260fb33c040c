/*
 * Carries variables, time and dice down the element tree. Each child or round works on its own
 * copy of the scope, so what an element sets reaches its descendants but not its siblings or
 * parent. enter() prepares an element in a fixed order and drops it if it is hidden, and the
 * attribute readers then work out expressions before keys, with the variables and time that hold
 * there.
 */
#include "bake/svg/scope.h"

#include "bake/svg/motion.h"
#include "bake/svg/stage_layouts.h"
#include "bake/svg/text.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace iron::bake {
namespace {

constexpr double kMostRounds = 100000;

/// The attributes of an `each` that are not lists.
const std::set<std::string_view> kNotLists = {"id",   "var",     "with",   "default", "if",
                                              "seed", "show",    "delay",  "loop",    "span",
                                              "at",   "contour", "mirror", "folders"};

// Quotes allow an empty value: '' gives an empty text. A single quote mark alone is too short to
// be a pair and stays.
std::string_view unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '\'' && text.back() == '\'';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

} // namespace

std::string Scope::text(const char* attribute, std::string_view fallback) const {
    const pugi::xml_attribute found = node.attribute(attribute);
    if (!found) {
        return std::string(fallback);
    }
    // Forking by attribute name gives each attribute its own random numbers and repeats them when
    // it is read again. Expressions come first, so they may produce frames or entire keys.
    std::string value = substitute(found.value(), variables, dice.fork(attribute));
    return isKeyed(value) ? valueAt(attribute, value, time) : value;
}

double Scope::number(const char* attribute, double fallback) const {
    return has(attribute) ? numbers(attribute, 1, 1)[0] : fallback;
}

std::vector<double> Scope::numbers(const char* attribute, std::size_t fewest, std::size_t most) const {
    const std::string value = text(attribute);
    std::vector<double> found = bake::numbers(value);
    if (found.size() < fewest || found.size() > most) {
        throw BakeError(fmt::format("<{} {}=\"{}\"> has too {} numbers", tag(), attribute, value,
                                    found.size() < fewest ? "few" : "many"));
    }
    return found;
}

void Scope::setTime(Time now) {
    time = now;
    variables.set("f", now.frame);
    // `t` reaches 1 on the last frame, while `phase` stops short of it so that a cycle does not
    // show its start twice. Frame 4 of 5 gives t = 1 and phase = 0.8; a single frame gives t = 0.
    variables.set("t", now.frames > 1 ? now.frame / (now.frames - 1) : 0);
    variables.set("phase", now.frame / std::max(1.0, now.frames));
}

void Scope::bind(const char* attribute, bool overwrite) {
    const std::string_view written = node.attribute(attribute).value();
    if (written.empty()) {
        return;
    }
    // A keyed list, or one that starts with an expression, must be worked out before it can be
    // split into pairs. Otherwise each pair is worked out in turn and sees those before it: "a=2
    // b={a}" gives b the value 2.
    const bool keyed = isKeyed(written) || written.starts_with('{');
    const std::string list = keyed ? text(attribute) : std::string(written);
    for (const std::string_view pair : split(list)) {
        const std::size_t equals = pair.find('=');
        if (equals == pair.npos) {
            throw BakeError(fmt::format("\"{}\" should be name=value", pair));
        }
        const std::string_view name = pair.substr(0, equals);
        // Without `overwrite`, a value from outside or from an earlier pair stands.
        if (overwrite || !variables.find(name)) {
            variables.set(name, substitute(unquoted(pair.substr(equals + 1)), variables, dice.fork(name)));
        }
    }
}

// The order matters, as each step reads its frames in the time that the one before has set. At
// frame 7 of 20, span="4 11" gives frame 3 of 8, delay="1" then frame 2 of 7, and loop="2" frame 0
// of 2. A false result means hidden, and enter() then discards the scope.
bool Scope::applyTiming() {
    if (has("show") && !time.within(text("show"))) {
        return false;
    }
    if (has("span")) {
        const std::string span = text("span");
        const std::vector<std::string_view> ends = split(span);
        if (ends.size() != 2) {
            throw BakeError("span needs a first and a last frame");
        }
        const double first = time.frameOf(ends[0]);
        const double last = time.frameOf(ends[1]);
        if (time.frame < first || time.frame > last) {
            return false;
        }
        // Both ends belong to the span, hence the extra frame.
        setTime({time.frame - first, last - first + 1});
    }
    if (has("delay")) {
        const double delay = time.frameOf(text("delay"));
        if (time.frame < delay) {
            return false;
        }
        setTime({time.frame - delay, time.frames - delay});
    }
    if (has("loop")) {
        // A length of at least one frame keeps fmod() from dividing by zero.
        const double length = std::max(1.0, number("loop", 1));
        setTime({std::fmod(time.frame, length), length});
    }
    return true;
}

std::optional<Scope> Scope::enter(pugi::xml_node element, std::size_t place) const {
    Scope inner = *this;
    inner.node = element;
    inner.dice = dice.fork(place);
    const bool shown = inner.located([&] {
        if (inner.has("seed")) {
            // Starts from fresh dice, so equal seeds give equal numbers wherever the elements
            // stand.
            inner.dice = Dice().fork(inner.text("seed"));
        }
        if (inner.has("stage")) {
            bindStageLayout(library->stage(inner.text("stage")), inner.variables);
        }
        // Comes after the stage, whose values defaults must not replace, and before the timing,
        // whose attributes may use the defaults.
        inner.bind("default", false);
        if (!inner.applyTiming()) {
            return false;
        }
        // Needs the element's own time, and comes before `with` so that single values can override
        // the pose. A trail applies its motion itself, once for each moment it samples.
        if (inner.has("motion") && inner.tag() != "trail") {
            applyMotion(inner.text("motion"), inner);
        }
        inner.bind("with", true);
        return !inner.has("if") || holds(inner.text("if"), inner.variables, inner.dice);
    });
    return shown ? std::optional(std::move(inner)) : std::nullopt;
}

void Scope::forEachChild(const std::function<void(const Scope&)>& visit) const {
    std::size_t place = 0;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        // Hidden children use up a place too, so the random numbers of later siblings do not
        // change when one appears or vanishes.
        if (const std::optional<Scope> inner = enter(child, place++)) {
            inner->located([&] { visit(*inner); });
        }
    }
}

std::vector<Scope> Scope::rounds() const {
    std::vector<std::pair<std::string_view, std::vector<std::string>>> lists;
    std::size_t count = 0;
    if (tag() == "each") {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (kNotLists.contains(attribute.name())) {
                continue;
            }
            const std::string list = substitute(attribute.value(), variables, dice.fork(attribute.name()));
            auto& items = lists.emplace_back(attribute.name(), std::vector<std::string>()).second;
            // With a '|' in the list, items may contain spaces.
            for (const std::string_view item : split(list, list.find('|') == list.npos ? " \t\r\n" : "|")) {
                items.emplace_back(unquoted(item));
            }
            if (items.size() != lists.front().second.size()) {
                throw BakeError(fmt::format("the lists \"{}\" and \"{}\" differ in length",
                                            lists.front().first, attribute.name()));
            }
            count = items.size();
        }
    } else {
        // Fractions are cut off and negative numbers give no rounds: 2.9 makes 2, -1 makes 0.
        count = static_cast<std::size_t>(std::clamp(numbers("n", 1, 1)[0], 0.0, kMostRounds));
    }

    std::vector<Scope> all(count, *this);
    for (std::size_t i = 0; i < count; ++i) {
        all[i].dice = dice.fork(i);
        all[i].variables.set(text("var", "i"), static_cast<double>(i));
        // An `each` leaves an outer `n` visible, while a `repeat` sets its own. The lists come
        // last, so one named like the counter or `n` wins.
        if (tag() != "each" || !variables.find("n")) {
            all[i].variables.set("n", static_cast<double>(count));
        }
        for (const auto& [name, items] : lists) {
            all[i].variables.set(name, items[i]);
        }
    }
    return all;
}

pugi::xml_node Scope::part(std::string_view id) const {
    const pugi::xml_node found = library->find(&Source::parts, id, *source, node);
    if (!found) {
        throw BakeError(fmt::format("no part \"{}\"", id));
    }
    return found;
}

} // namespace iron::bake
