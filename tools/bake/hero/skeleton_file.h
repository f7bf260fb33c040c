#pragma once

#include "bake/hero/hero.h"

namespace iron::bake {

/// The hero in his first look, as the game's skeleton library reads him.
std::string skeletonFile(const Hero& hero, const Cache& cache);

/// The sheet of every look of every suit bone, and its layout.
Outputs suitFiles(const Hero& hero, const std::string& stem, const Cache& cache);

} // namespace iron::bake
