#pragma once

#include <span>
#include <vector>

namespace iron::bake {

inline constexpr int kSampleRate = 44100;

/// Sound at `kSampleRate`, between -1 and 1. Two channels alternate.
using Samples = std::vector<float>;

std::size_t samplesIn(double seconds);
double fromDecibels(double decibels);
double peakOf(std::span<const float> samples);
/// The root mean square of the loudest stretch of that many samples; a shorter sound counts as padded.
double loudnessOf(std::span<const float> samples, std::size_t window);

/// `into` grows as needed.
void mix(Samples& into, std::span<const float> layer, std::size_t offset, double gain);
/// Scales to that loudness, bending the highest peaks so that even the encoder's overshoot does not clip.
void setLoudness(Samples& samples, double decibels, std::size_t window);
/// Cuts to `length`, and lets what rang on beyond it sound over the start, as it would in a second round.
void foldIntoLoop(Samples& samples, std::size_t length);
void trimSilentEnd(Samples& samples, int channels);

} // namespace iron::bake
