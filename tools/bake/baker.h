#pragma once

#include "bake/job.h"

namespace iron::bake {

struct BakeOptions {
    std::filesystem::path out;
    std::filesystem::path cache;
    std::string only; ///< Bakes just the jobs with this in their name or source.
    /// Told of each job as it ends, one call at a time.
    std::function<void(std::size_t done, std::size_t total, const std::string& job)> progress;
};

struct BakeReport {
    std::size_t baked = 0, upToDate = 0, removed = 0;
    std::vector<std::string> errors;
};

/// Brings the output folder in line with the plan. A job that fails keeps its earlier outputs.
BakeReport bake(const Plan& plan, const BakeOptions& options);

} // namespace iron::bake
