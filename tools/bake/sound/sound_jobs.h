#pragma once

#include "bake/job.h"

namespace iron::bake {

/// A job for each score and each effect below `sound/`.
void addSoundJobs(Plan& plan);

} // namespace iron::bake
