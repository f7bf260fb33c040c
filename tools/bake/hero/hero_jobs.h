#pragma once

#include "bake/job.h"
#include "bake/svg/library.h"

#include <memory>

namespace iron::bake {

/// For every `skeleton` element: its skeleton file, and its suit sheet with the layout.
void addHeroJobs(Plan& plan, const std::shared_ptr<const Library>& art);

} // namespace iron::bake
