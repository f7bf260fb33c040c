/*
 * Reads the colour shorthand into a base with its shade and highlight, and writes colours as CSS.
 * Reading is recursive: a list splits into words, a word sheds its alpha and its suffix, and a
 * name leads through variables or the library to another list. Each step into a variable goes on
 * with the bindings made before it, so a name may be redefined in terms of itself. One counter
 * limits the look-ups of a whole reading.
 */
#include "bake/svg/colour.h"

#include "bake/svg/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace iron::bake {
namespace {

// Counts every text read for one colour, not only the depth of a chain, so three words with long
// chains share it.
constexpr int kDeepestAlias = 32;

/// Shades lean to violet and highlights to warm white, as under a low sun.
Tone modelled(const Colour& c) {
    return {
        c,
        {c.red * 0.72, c.green * 0.64, c.blue * 0.7 + 0.03, c.alpha},
        {std::lerp(c.red, 1, 0.5), std::lerp(c.green, 0.98, 0.46), std::lerp(c.blue, 0.92, 0.42), c.alpha}};
}

Colour parseHex(std::string_view text) {
    const std::string_view digits = text.substr(1);
    unsigned value = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    // The end must be reached, or a stray letter would be ignored. The length check also turns
    // away numbers too long for `value`.
    if (end != digits.data() + digits.size() || (digits.size() != 3 && digits.size() != 6)) {
        throw BakeError(fmt::format("\"{}\" is not a colour", text));
    }
    const int bits = digits.size() == 3 ? 4 : 8;
    const unsigned full = (1u << bits) - 1;
    // Channel 2 is the leftmost. "#c84" gives 12/15, 8/15 and 4/15, the same as "#cc8844".
    const auto channel = [&](int index) { return static_cast<double>(value >> bits * index & full) / full; };
    return {channel(2), channel(1), channel(0)};
}

class ToneReader {
public:
    explicit ToneReader(const Scope& scope) : scope_(scope) {}

    Tone read(std::string_view text, const Variables& variables) {
        const std::vector<std::string_view> words = split(text);
        if (words.empty() || words.size() > 3 || ++lookUps_ > kDeepestAlias) {
            throw BakeError(fmt::format("\"{}\" is not a colour", text));
        }
        Tone tone = readWord(words[0], variables);
        if (words.size() > 1) {
            // Only the base of the second and third word counts; their own shades are dropped.
            tone.shade = readWord(words[1], variables).base;
        }
        if (words.size() > 2) {
            tone.highlight = readWord(words[2], variables).base;
        }
        return tone;
    }

private:
    Tone readWord(std::string_view word, const Variables& variables) {
        // The alpha comes off before the suffix, which makes "#c84+/.5" a highlight at half
        // strength. Alphas multiply: "red/.5/.5" has 0.25.
        if (const std::size_t slash = word.rfind('/'); slash != word.npos) {
            const std::optional<double> alpha = asNumber(word.substr(slash + 1));
            if (!alpha) {
                throw BakeError(fmt::format("\"{}\" is not a colour", word));
            }
            Tone tone = readWord(word.substr(0, slash), variables);
            for (Colour* colour : {&tone.base, &tone.shade, &tone.highlight}) {
                colour->alpha *= *alpha;
            }
            return tone;
        }
        if (word.ends_with('-') || word.ends_with('+')) {
            const Tone tone = readWord(word.substr(0, word.size() - 1), variables);
            // The shade becomes a base with a shade of its own, so "cloth--" is darker again.
            return modelled(word.ends_with('-') ? tone.shade : tone.highlight);
        }
        return word.starts_with('#') ? modelled(parseHex(word)) : readName(word, variables);
    }

    Tone readName(std::string_view name, const Variables& variables) {
        if (const Variables::Binding* binding = variables.find(name)) {
            // A variable that holds a number hides no colour: the search goes on among the earlier
            // bindings.
            return asNumber(binding->value) ? readName(name, binding->earlier)
                                            : read(binding->value, binding->earlier);
        }
        if (const auto colour = scope_.library->find(&Source::colours, name, *scope_.source, scope_.node)) {
            // Read without variables, so a library colour looks the same wherever it is used.
            return read(colour.attribute("is").value(), {});
        }
        // Comes last, so variables and the library can give both names another meaning.
        if (name == "black" || name == "none") {
            return modelled({.alpha = name == "none" ? 0.0 : 1.0});
        }
        throw BakeError(fmt::format("no colour \"{}\"", name));
    }

    const Scope& scope_;
    int lookUps_ = 0;
};

} // namespace

std::string Colour::css() const {
    // Channels may leave the range from 0 to 1 until here.
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    // Only a translucent colour is written as "rgba(", and the outline of a silhouette is judged
    // by that.
    if (alpha >= 1) {
        return fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
    }
    return fmt::format("rgba({},{},{},{})", byte(red), byte(green), byte(blue),
                       formatNumber(std::max(0.0, alpha)));
}

Tone toneOf(std::string_view text, const Scope& scope) {
    return ToneReader(scope).read(text, scope.variables);
}

std::string_view paintBehind(std::string_view text, const Scope& scope) {
    std::string_view behind = text;
    // Each step searches only the bindings older than the last, so cloth="cloth" cannot go round
    // for ever.
    for (auto* binding = scope.variables.find(behind); binding; binding = binding->earlier.find(behind)) {
        behind = binding->value;
    }
    // A chain that ends in an ordinary colour gives back the text as written, for `toneOf` to
    // resolve. The result is a view, so `text` and the scope must outlive it.
    return behind == "none" || behind.ends_with(')') ? behind : text;
}

} // namespace iron::bake
