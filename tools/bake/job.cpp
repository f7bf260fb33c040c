/*
 * Lets the sound, picture and hero jobs add themselves to one plan in turn; attempt turns what a
 * source throws into an error, so that the sources after it are still planned.
 */
#include "bake/job.h"

#include "bake/hero/hero_jobs.h"
#include "bake/picture_jobs.h"
#include "bake/sound/sound_jobs.h"
#include "bake/svg/library.h"

namespace iron::bake {

void Plan::attempt(const std::string& source, const std::function<void()>& addJobs) {
    try {
        addJobs();
    } catch (const std::exception& error) {
        errors.push_back(source + ": " + error.what());
    }
}

Plan planBake(const std::filesystem::path& root) {
    Plan plan{.root = root};
    const auto art = std::make_shared<const Library>(root, plan.errors);
    addSoundJobs(plan);
    addPictureJobs(plan, art);
    addHeroJobs(plan, art);
    return plan;
}

} // namespace iron::bake
