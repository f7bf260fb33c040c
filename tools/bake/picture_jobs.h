#pragma once

#include "bake/job.h"

#include <memory>

namespace iron::bake {

class Library;

/// Adds the pictures, strips, atlases, fonts and documents of art/.
void addPictureJobs(Plan& plan, const std::shared_ptr<const Library>& art);

} // namespace iron::bake
