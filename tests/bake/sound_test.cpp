/*
 * Tests the sound tools in memory: folding a loop, evening out loudness, playing a score and
 * cooking a recipe. Recipe tests go through cooked(), which wraps their layers in a small document
 * with two ready parts.
 */
#include "bake/files.h"
#include "bake/sound/recipe.h"
#include "bake/sound/studio.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

namespace iron::bake {
namespace {

Samples cooked(const std::string& layers) {
    // "beep" is a tone of 0.1 seconds; "echo" uses itself, so that a test can ask for endless
    // recursion.
    pugi::xml_document recipes;
    recipes.load_string(fmt::format(R"(<sounds><part id="beep"><sine length=".1" pitch="440"/></part>
        <part id="echo"><use part="echo"/></part><sound>{}</sound></sounds>)",
                                    layers)
                            .c_str());
    return cook(recipes.document_element().child("sound"));
}

TEST(Sound, ALoopTakesItsTailOverItsStart) {
    Samples samples{1, 2, 3, 10, 20};
    foldIntoLoop(samples, 3);
    EXPECT_EQ(samples, (Samples{11, 22, 3}));
}

TEST(Sound, LoudnessIsEvenedAndPeaksNeverClip) {
    for (const float level : {0.001F, 5.0F}) {
        Samples samples(10000, level);
        // -20 dB is an amplitude of 0.1. Scaling alone would leave this spike near 3, so the peak
        // has to be limited separately.
        samples[0] = 30 * level;
        setLoudness(samples, -20, samples.size());
        EXPECT_NEAR(loudnessOf(samples, samples.size()), 0.1, 0.005);
        EXPECT_LT(peakOf(samples), 0.9);
    }
}

TEST(Sound, AScoreIsAsLongAsItsBarsAndItsFaultsAreErrors) {
    const std::string head = "X:1\nM:4/4\nL:1/4\nQ:1/4=96\nK:C\n";
    const Performance played = perform(head + "CDEG | A2 z2 |\n");
    // Two bars of four beats, rests included, at 96 beats a minute: 8 * 60 / 96 = 5 seconds.
    EXPECT_NEAR(played.seconds, 5, 1e-6);
    EXPECT_GT(peakOf(played.samples), 0);
    // The second bar is a beat short; below, the second voice is a bar short.
    EXPECT_THROW(perform(head + "CDEG | CDE | CDEG |\n"), BakeError);
    EXPECT_THROW(perform(head + "V:1\nC4 | C4 |\nV:2\nE4 |\n"), BakeError);
}

TEST(Sound, ARecipePlacesItsLayersAndRefusesNonsense) {
    const Samples samples = cooked(R"(<use part="beep" speed="2" at=".5" times="2" every="1" gain="-6"/>)");
    // Double speed halves the beep to 0.05 seconds. The second one starts at 0.5 + 1 and ends at
    // 1.55, and -6 dB is about half the amplitude.
    EXPECT_EQ(samples.size(), samplesIn(1.55));
    EXPECT_EQ(peakOf(std::span(samples).first(samplesIn(0.5))), 0);
    EXPECT_NEAR(peakOf(samples), 0.5, 0.01);
    // An unknown part, a part that uses itself, a sine without a pitch and an unknown element.
    for (const char* layer :
         {R"(<use part="none"/>)", R"(<use part="echo"/>)", R"(<sine length="1"/>)", "<kazoo/>"}) {
        EXPECT_THROW(cooked(layer), BakeError) << layer;
    }
}

} // namespace
} // namespace iron::bake
