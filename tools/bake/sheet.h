#pragma once

#include "bake/job.h"

namespace iron::bake {

/// A contact sheet of the jobs with the request's filter in their name or source; if there is none, of the
/// frames and clips with it in theirs.
Bitmap contactSheet(const Plan& plan, const SheetRequest& request);

} // namespace iron::bake
