/*
 * Measures and reshapes sound held as a flat run of floats. Loudness is the peak of a sliding
 * energy window, and it is set with one gain followed by a soft limiter. The edits work in place,
 * and folding or trimming changes what is measured, so they come before the loudness is set.
 */
#include "bake/sound/samples.h"

#include "bake/files.h"

#include <algorithm>
#include <cmath>

namespace iron::bake {
namespace {

constexpr double kKnee = 0.55;
constexpr double kCeiling = 0.82;
constexpr double kSilence = 0.002;

// Up to the knee a sample passes unchanged. Above it tanh starts with the same slope, so the join
// has no corner. 1.0 becomes 0.55 + 0.27 * tanh(0.45 / 0.27), about 0.80.
double limited(double sample) {
    const double excess = std::abs(sample) - kKnee;
    constexpr double kRoom = kCeiling - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

} // namespace

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double loudnessOf(std::span<const float> samples, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Adds the newest square and drops the one leaving the window, so the cost does not grow
        // with the window.
        energy += std::pow(samples[i], 2) - (i >= window ? std::pow(samples[i - window], 2) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void mix(Samples& into, std::span<const float> layer, std::size_t offset, double gain) {
    into.resize(std::max(into.size(), offset + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) {
        into[offset + i] += static_cast<float>(layer[i] * gain);
    }
}

void setLoudness(Samples& samples, double decibels, std::size_t window) {
    const double loudness = loudnessOf(samples, window);
    // Written as a negation to catch NaN too, which an empty sound measured over a window of 0
    // gives.
    if (!(loudness > 0)) {
        throw BakeError("it is silent");
    }
    const double gain = fromDecibels(decibels) / loudness;
    for (float& sample : samples) {
        sample = static_cast<float>(limited(sample * gain));
    }
}

void foldIntoLoop(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) {
        // An even `length` keeps left on left and right on right.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void trimSilentEnd(Samples& samples, int channels) {
    const double floor = peakOf(samples) * kSilence;
    std::size_t length = samples.size();
    while (length > 0 && std::abs(samples[length - 1]) <= floor) {
        --length;
    }
    // Rounds an odd stereo length up, so that no left sample loses its right one.
    samples.resize(length + length % static_cast<std::size_t>(channels));
}

} // namespace iron::bake
