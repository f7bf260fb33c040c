/*
 * Finds a compiled-in data file by name and parses the XML ones. The map is built once and holds
 * views, not copies, while each parse returns a document of its own that the caller owns.
 */
#include "wire/tables.h"

#include <map>
#include <stdexcept>
#include <string>

namespace iron::wire {

std::string_view table(std::string_view name) {
    static const std::map<std::string_view, std::string_view> tables{
#include "tables.inc"
    };
    const auto found = tables.find(name);
    if (found == tables.end()) {
        throw std::out_of_range("no built-in table named " + std::string(name));
    }
    return found->second;
}

pugi::xml_document parsedTable(std::string_view name) {
    const std::string_view text = table(name);
    pugi::xml_document document;
    // The result converts to false for each status but success, including a text without a root
    // element.
    if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        throw std::runtime_error("the built-in table " + std::string(name) +
                                 " does not parse: " + parsed.description());
    }
    return document;
}

} // namespace iron::wire
