#pragma once

#include "bake/svg/expression.h"

#include <pugixml.hpp>

#include <vector>

namespace iron::bake {

/// A stretch of ground at one height, as it lies on the screen.
struct Ledge {
    double from = 0, to = 0, level = 0;

    bool operator==(const Ledge&) const = default;
};

/// The surface that a stage's ground blocks make together, from left to right.
std::vector<Ledge> ledgesOf(pugi::xml_node stage);

/// Sets the variables by which a drawing paints its floor on the blocks of a row of the stage table.
void bindStageLayout(pugi::xml_node stage, Variables& variables);

} // namespace iron::bake
