/*
 * Makes a sound from its XML recipe. Kitchen goes through the layers, renders each, brings it to
 * full level and mixes it in at its time and gain. A layer is a tune, a part that is mixed in the
 * same way, or a wave that filteredWave builds and shape then gives its rise and fall. Speed
 * multiplies on the way down through the parts and changes times and pitches together; only tunes
 * keep their own.
 */
#include "bake/sound/recipe.h"

#include "bake/files.h"
#include "bake/sound/studio.h"

#include <fmt/format.h>

#include <iterator>
#include <numbers>
#include <random>
#include <sstream>

namespace iron::bake {
namespace {

using Numbers = std::vector<double>;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kMaxDepth = 8;
constexpr double kVowelSharpness = 7;
/// The overtones of a struck plate, which are no multiples of its note.
constexpr double kMetalOvertones[] = {1, 1.47, 2.09, 2.56, 3.39, 4.18};

Numbers numbersOf(pugi::xml_attribute attribute) {
    std::istringstream text(attribute.value());
    // Reading stops at the first thing that is no number. A missing attribute gives an empty list,
    // which callers take as "not asked for".
    return {std::istream_iterator<double>(text), {}};
}

/// Frequencies spread evenly over a layer's length, with a glide from each to the next.
double glide(const Numbers& stops, double progress) {
    const double place = progress * static_cast<double>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const double after = stops[std::min(before + 1, stops.size() - 1)];
    // The glide goes by ratio, as the ear hears pitch: halfway from 100 to 400 is 200, not 250.
    // There must be at least one stop, and none may be 0.
    return stops[before] * std::pow(after / stops[before], place - std::floor(place));
}

/// A state-variable filter, which stays stable while its frequency sweeps.
class BandPass {
public:
    double pass(double input, double hertz, double q) {
        // The tangent shoots up to infinity at half the sample rate, so the frequency is held
        // below that.
        const double g = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
        const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / q));
        // Both states carry over to the next sample, so a filter serves one stream, fed in order.
        band_ = 2 * band - band_;
        low_ += 2 * g * band;
        return band;
    }

private:
    double band_ = 0;
    double low_ = 0;
};

class Oscillator {
public:
    Oscillator(std::string_view wave, double roughness, unsigned seed)
        : wave_(wave), roughness_(roughness), random_(seed) {}

    double next(double hertz) {
        if (wave_ == "noise") {
            return noise();
        }
        // Adding up turns lets the pitch change without a jump in the wave. They are not wrapped
        // to 0..1, because the metal overtones are no whole multiples and would jump at each wrap.
        const double before = std::exchange(turns_, turns_ + hertz * detune_ / kSampleRate);
        // Each new turn draws its own detuning: a roughness of 0.1 puts it between 0.9 and 1.1
        // times the pitch.
        if (std::floor(before) != std::floor(turns_)) {
            detune_ = 1 + roughness_ * noise();
        }
        if (wave_ == "saw") {
            return 2 * (turns_ - std::floor(turns_)) - 1;
        }
        if (wave_ == "sine") {
            return std::sin(kTurn * turns_);
        }
        double sum = 0;
        for (const double overtone : kMetalOvertones) {
            sum += std::sin(kTurn * turns_ * overtone) / overtone;
        }
        return sum;
    }

private:
    // The standard fixes the numbers of mt19937 for a seed but not those of its distributions, so
    // the scaling is done by hand.
    double noise() { return static_cast<double>(random_()) / std::mt19937::max() * 2 - 1; }

    std::string_view wave_;
    double roughness_;
    std::mt19937 random_;
    double turns_ = 0;
    double detune_ = 1;
};

void scaleToFull(Samples& samples) {
    const auto peak = static_cast<float>(peakOf(samples));
    for (float& sample : samples) {
        sample /= peak;
    }
}

Samples filteredWave(pugi::xml_node layer, double speed, unsigned seed) {
    const std::string_view wave = layer.name();
    const Numbers pitch = numbersOf(layer.attribute("pitch"));
    const Numbers band = numbersOf(layer.attribute("band"));
    const Numbers vowel = numbersOf(layer.attribute("vowel"));
    const double q = layer.attribute("q").as_double(1);
    Samples samples(samplesIn(layer.attribute("length").as_double() / speed));
    // Noise alone can do without a pitch, as the oscillator ignores it there.
    if (samples.empty() || (pitch.empty() && wave != "noise")) {
        throw BakeError(fmt::format("<{}> lacks its length or its pitch", wave));
    }

    Oscillator oscillator(wave, layer.attribute("rough").as_double(), seed);
    BandPass sweep;
    std::vector<BandPass> resonances(vowel.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(samples.size());
        const double source = oscillator.next(pitch.empty() ? 0 : glide(pitch, progress) * speed);
        const double swept = band.empty() ? source : sweep.pass(source, glide(band, progress) * speed, q);
        double voiced = 0;
        for (std::size_t k = 0; k < vowel.size(); ++k) {
            // A deeper voice comes from a throat that is only a little larger.
            voiced += resonances[k].pass(swept, vowel[k] * std::cbrt(speed), kVowelSharpness);
        }
        samples[i] = static_cast<float>(vowel.empty() ? swept : voiced);
    }
    // The drive in shape bends the wave according to its level, so the wave has to arrive there at
    // a known peak.
    scaleToFull(samples);
    return samples;
}

void shape(Samples& samples, pugi::xml_node layer, double speed) {
    // Even a layer without an attack takes 2 ms to rise, which avoids a click and a division by
    // zero.
    const double attack = std::max(layer.attribute("attack").as_double(), 0.002) / speed;
    const double length = layer.attribute("length").as_double() / speed;
    const double decay = layer.attribute("decay").as_double(2);
    const double drive = layer.attribute("drive").as_double();
    Numbers flutter = numbersOf(layer.attribute("flutter"));
    // Flutter is a rate and a depth, and what is missing becomes 0. With "8 0.5" the level dips to
    // half eight times a second; a depth of 0 changes nothing.
    flutter.resize(2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // The rise is a square; the fall reaches zero at the layer's length. With the default
        // decay of 2, a quarter of the level is left halfway down.
        const double envelope =
            time < attack ? std::pow(time / attack, 2) : std::pow((length - time) / (length - attack), decay);
        const double tremble = 1 - flutter[1] * (1 - std::cos(kTurn * flutter[0] * speed * time)) / 2;
        // Quiet samples gain more than loud ones: a drive of 3 lifts 0.5 to 0.91, while 1 stays
        // just under 1.
        const double sample = drive > 0 ? std::tanh(samples[i] * drive) : samples[i];
        samples[i] = static_cast<float>(sample * envelope * tremble);
    }
}

Samples playNotes(pugi::xml_node layer) {
    // The layer's text is the body of a tune in ABC notation, so the key must come last in the
    // header. A plain note is a sixteenth, 0.125 s at this tempo.
    const Samples stereo = perform(fmt::format("X:1\nM:none\nL:1/16\nQ:1/4=120\nK:C\n%%MIDI program {}\n{}\n",
                                               layer.attribute("program").as_int(), layer.text().get()))
                               .samples;
    Samples mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // Left and right alternate in the input. Their sum may go beyond full level, which
        // mixLayers puts right.
        mono[i] = stereo[2 * i] + stereo[2 * i + 1];
    }
    return mono;
}

class Kitchen {
public:
    explicit Kitchen(pugi::xml_node parts) : parts_(parts) {}

    Samples mixLayers(pugi::xml_node recipe, double speed, int depth) {
        Samples whole;
        for (const pugi::xml_node layer : recipe) {
            // Every round is rendered anew, so repeated noise gets another seed and does not sound
            // like a copy.
            for (int round = 0; round < layer.attribute("times").as_int(1); ++round) {
                const double at =
                    layer.attribute("at").as_double() + round * layer.attribute("every").as_double();
                Samples samples = render(layer, speed * layer.attribute("speed").as_double(1), depth);
                scaleToFull(samples);
                // The start follows the speed of the surrounding recipe, not the layer's own. With
                // `at` 0.5 and `every` 0.1, the third round starts at 0.7 s, or at 0.35 s when the
                // recipe runs at speed 2.
                mix(whole, samples, samplesIn(at / speed), fromDecibels(layer.attribute("gain").as_double()));
            }
        }
        return whole;
    }

private:
    Samples render(pugi::xml_node layer, double speed, int depth) {
        const std::string_view kind = layer.name();
        if (kind == "notes") {
            return playNotes(layer);
        }
        if (kind == "use") {
            const char* id = layer.attribute("part").value();
            const pugi::xml_node part = parts_.find_child_by_attribute("part", "id", id);
            // Parts that use each other would never end, so nesting stops after eight levels.
            if (!part || depth == kMaxDepth) {
                throw BakeError(fmt::format("the part \"{}\" is missing or uses itself", id));
            }
            return mixLayers(part, speed, depth + 1);
        }
        if (kind != "noise" && kind != "sine" && kind != "saw" && kind != "metal") {
            throw BakeError(fmt::format("<{}> is no kind of layer", kind));
        }
        // Seeds count up in the order of rendering: the same recipe gives the same sound, but a
        // new wave layer changes the noise of those after it.
        Samples samples = filteredWave(layer, speed, ++seed_);
        shape(samples, layer, speed);
        return samples;
    }

    pugi::xml_node parts_;
    unsigned seed_ = 0;
};

} // namespace

Samples cook(pugi::xml_node sound) {
    // Parts are looked up among the sound's siblings. A fresh kitchen starts the seeds over, so a
    // sound does not depend on what was cooked before it.
    return Kitchen(sound.parent()).mixLayers(sound, 1, 0);
}

} // namespace iron::bake
