#pragma once

#include <array>

namespace iron {

struct HeroFiles {
    const char* name; ///< Of the skeleton, its armature and its animation.
    const char* file; ///< Of the skeleton file; the suit sheet adds "suit", and its layout "suitxml".
};

/// By role.
inline constexpr std::array<HeroFiles, 3> kHeroFiles{
    {{"刘备", "liubei"}, {"关羽", "guanyu"}, {"张飞", "zhangfei"}}};

/// Registers the three embedded skeleton files with the factory as "刘备", "关羽" and "张飞". The start-up
/// set must have loaded. Throws skeleton::InvalidSkeleton for a missing or damaged file.
void registerHeroSkeletons();

} // namespace iron
