#pragma once

#include "bake/svg/scope.h"

namespace iron::bake {

/// Sets the variables that the `<motion>` of that id gives at the scope's time. One that a key leaves out
/// has, at that key, the value it had before the motion: so a figure's stance shows through.
void applyMotion(std::string_view id, Scope& scope);

} // namespace iron::bake
