#pragma once

#include "bake/svg/scope.h"

namespace iron::bake {

/// The start of a plain SVG shape's tag, with its geometry alone (`<path d="M0,0H9"`); nothing if the
/// element is no shape.
std::optional<std::string> shapeGeometry(const Scope& scope);

/// Whether the attribute is used up by shapeGeometry().
bool isGeometry(std::string_view attribute);

} // namespace iron::bake
