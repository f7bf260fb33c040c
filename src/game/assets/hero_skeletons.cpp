#include "game/assets/hero_skeletons.h"

#include "platform/asset_manager.h"
#include "skeleton/gpu_factory.h"
#include "skeleton/skeleton_reader.h"

namespace iron {

void registerHeroSkeletons() {
    for (const HeroFiles& hero : kHeroFiles) {
        const Ptr<const std::string> bytes = assets().getByteArray(hero.file);
        if (!bytes)
            throw skeleton::InvalidSkeleton();
        skeleton::GpuFactory::lastInstance().setSkeletonData(skeleton::generateSkeletonData(*bytes),
                                                             hero.name);
    }
}

} // namespace iron
