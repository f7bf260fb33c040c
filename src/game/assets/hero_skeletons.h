#pragma once

namespace iron {

/// Registers the three embedded skeleton files with the factory as "刘备", "关羽" and "张飞". The start-up
/// set must have loaded. Throws skeleton::InvalidSkeleton for a missing or damaged file.
void registerHeroSkeletons();

} // namespace iron
