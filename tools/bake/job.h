#pragma once

#include "bake/bitmap.h"
#include "bake/cache.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace iron::bake {

/// A captioned run of pictures on a contact sheet.
struct SheetRow {
    std::string caption;
    std::vector<Bitmap> cells;
};

struct SheetRequest {
    /// Empty when the whole job is wanted; otherwise only the rows with this in their name or source are.
    std::string filter;
    double zoom = 0; ///< Pixels per design unit; 0 for the density that is baked.
    int frames = 0;  ///< The most frames to show of one clip, evenly spread; 0 for all.
};

/// One piece of the bake. Jobs run at the same time as one another, and fail by throwing.
struct Job {
    std::string name;   ///< Its main output without the extension. No two jobs have the same.
    std::string source; ///< The file to name in an error, from the project's root.
    /// Stands for everything that the outputs depend on: while it is the same, the job is not run again.
    std::string fingerprint;
    /// The cache is for steps of the job that are worth keeping when others change.
    std::function<Outputs(const Cache&)> run;
    std::function<std::vector<SheetRow>(const SheetRequest&)> sheet; ///< May be empty.
    /// May be empty. A slower, closer fingerprint, asked for when the first has changed: most changes to the
    /// shared parts leave most pictures as they were.
    std::function<std::string()> content;
};

/// All that there is to bake in a project. Each kind of job has a function that adds to it.
struct Plan {
    std::filesystem::path root;
    std::vector<Job> jobs;
    std::vector<std::string> errors; ///< Sources that could not even be turned into jobs.

    /// Calls `addJobs`; what it throws becomes an error of `source`.
    void attempt(const std::string& source, const std::function<void()>& addJobs);
};

Plan planBake(const std::filesystem::path& root);

} // namespace iron::bake
