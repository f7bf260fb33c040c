/*
 * Parses and writes JSON without throwing on bad text, and reads single members leniently. Nesting
 * is checked on the raw text before the parser builds a tree, and a member that is absent or of an
 * unsuitable type reads as 0 or an empty text.
 */
#include "wire/json.h"

#include "wire/value.h"

#include <charconv>

namespace iron::wire {
namespace {

constexpr int kMaxNesting = 16;

/// Copying or writing a tree recurses, so its depth is bounded before one is built.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            // Brackets inside strings do not count.
            i += c == '\\' ? 1 : 0;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > kMaxNesting) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (nestsTooDeep(text)) {
        return std::nullopt;
    }
    // With exceptions off, a syntax error gives a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string writeJson(const Json& value) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int looseInt(const Json& object, std::string_view key) {
    const auto member = object.find(key);
    if (member == object.end()) {
        return 0;
    }
    double number = 0;
    if (member->is_number()) {
        number = member->get<double>();
    } else if (member->is_string()) {
        const auto& text = member->get_ref<const std::string&>();
        // Reads the leading number, so "12abc" gives 12. Without one, the number stays 0.
        std::from_chars(text.data(), text.data() + text.size(), number);
    }
    return Value(number).asInt();
}

std::string looseText(const Json& object, std::string_view key) {
    const auto member = object.find(key);
    if (member == object.end()) {
        return {};
    }
    if (member->is_string()) {
        return member->get<std::string>();
    }
    return member->is_number() ? member->dump() : std::string();
}

} // namespace iron::wire
