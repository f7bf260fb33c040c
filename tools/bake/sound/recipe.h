#pragma once

#include "bake/sound/samples.h"

#include <pugixml.hpp>

namespace iron::bake {

/// The mono mix of a `<sound>`'s layers, as docs/sound.md describes them. Its parts are its siblings.
Samples cook(pugi::xml_node sound);

} // namespace iron::bake
