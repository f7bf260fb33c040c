#pragma once

#include <cstddef>
#include <functional>

namespace iron::bake {

/// Calls `work` with 0 to count - 1 on whichever cores are free, and may be called from inside `work`.
/// When all are done it throws what the first call, by index, threw.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace iron::bake
