#pragma once

#include "bake/sound/samples.h"

#include <string>

/// The outside programs that make sound: abc2midi, fluidsynth and sox.
namespace iron::bake {

struct Performance {
    Samples samples; ///< Stereo, with the last notes ringing out.
    double seconds;  ///< The length of the score itself.
};

/// Plays an ABC score. A bar of the wrong length, or voices that end apart, are errors.
Performance perform(const std::string& score);
/// `amount` runs from 0 to 100.
Samples withEcho(const Samples& mono, int amount);
std::string encodeOgg(const Samples& samples, int channels);

} // namespace iron::bake
