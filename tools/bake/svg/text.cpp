/*
 * Cuts text into trimmed pieces and turns numbers to and from text. Reading a list of numbers
 * splits it first and then converts piece by piece. The pieces are views into the caller's text,
 * which must outlive them.
 */
#include "bake/svg/text.h"

#include "bake/files.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace iron::bake {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    int depth = 0;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The loop runs one step past the last character, so that the end closes the final piece
        // as a separator would; the size test comes first and keeps text[i] in range.
        if (i == text.size() || (depth <= 0 && !quoted && separators.find(text[i]) != separators.npos)) {
            if (const std::string_view piece = trim(text.substr(start, i - start)); !piece.empty()) {
                pieces.push_back(piece);
            }
            start = i + 1;
        } else if (text[i] == '\'') {
            quoted = !quoted;
        } else if (!quoted) {
            // With a comma as separator, "f(1,2),3" gives "f(1,2)" and "3", because the first
            // comma stands at depth 1.
            depth += (text[i] == '(' || text[i] == '{') - (text[i] == ')' || text[i] == '}');
        }
    }
    return pieces;
}

std::optional<double> asNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::vector<double> numbers(std::string_view text) {
    std::vector<double> values;
    for (std::string_view word : split(text, " ,\t\r\n")) {
        // std::from_chars takes a minus but no leading plus, so "+5" is cut to "5".
        word.remove_prefix(word.starts_with('+'));
        const std::optional<double> value = asNumber(word);
        if (!value) {
            throw BakeError(fmt::format("\"{}\" is not a number in \"{}\"", word, text));
        }
        values.push_back(*value);
    }
    return values;
}

std::string formatNumber(double value) {
    // Adding 0.0 turns a negative zero into zero: -0.00001 rounds to -0 and prints as "0".
    return fmt::format("{}", std::round(value * 1e4) / 1e4 + 0.0);
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '<' || c == '>' || c == '&' || c == '"') {
            escaped += fmt::format("&#{};", static_cast<int>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace iron::bake
