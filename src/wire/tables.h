#pragma once

#include <string_view>

namespace iron::wire {

/// The text of `data/NAME.xml` (or `.json`), compiled in so that game and server always agree on prices.
/// Throws std::out_of_range, naming the table, when there is none.
std::string_view table(std::string_view name);

} // namespace iron::wire
