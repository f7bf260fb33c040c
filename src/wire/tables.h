#pragma once

#include <pugixml.hpp>

#include <string_view>

namespace iron::wire {

/// The text of `data/NAME.xml` (or `.json`), compiled in so that game and server always agree on prices.
/// Throws std::out_of_range, naming the table, when there is none.
std::string_view table(std::string_view name);

/// That table parsed. One that does not parse is a fault of the build, not of the player's data: it throws
/// std::runtime_error, naming the table, rather than leaving a screen quietly empty.
pugi::xml_document parsedTable(std::string_view name);

} // namespace iron::wire
