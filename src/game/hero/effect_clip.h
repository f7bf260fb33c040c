#pragma once

#include "platform/image.h"

namespace iron {

/// A clip of the frames of a loaded atlas that begin with `prefix`. It plays once, at the game's frame
/// rate, from the moment it is started.
Ptr<Clip> makeEffectClip(std::string_view atlas, std::string_view prefix);
/// The first picture of an atlas whose name begins with `prefix`.
Ptr<Texture> firstFrame(const TextureAtlas& atlas, std::string_view prefix);

} // namespace iron
