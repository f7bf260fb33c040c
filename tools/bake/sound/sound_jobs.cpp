/*
 * Plans one job for each score and each effect recipe, and holds the steps that turn them into Ogg
 * data. Planning only reads and parses the sources; playing, mixing and encoding wait until a job
 * runs. A job therefore carries what it needs with it. Both kinds of sound are trimmed or folded
 * first, then levelled, then encoded.
 */
#include "bake/sound/sound_jobs.h"

#include "bake/files.h"
#include "bake/sound/recipe.h"
#include "bake/sound/studio.h"

#include <fmt/format.h>

namespace iron::bake {
namespace {

/// Raise it with any change to how sound is made. Music is too slow to redo at every build of the baker.
constexpr std::string_view kRevision = "1";

constexpr double kShortestLoopSeconds = 45;
/// Of a whole piece; the game plays music at half volume.
constexpr double kMusicDecibels = -18;
/// Of an effect's loudest tenth of a second.
constexpr double kEffectDecibels = -15;

std::string bakeMusic(const std::string& score, bool loops) {
    auto [samples, seconds] = perform(score);
    if (!loops) {
        trimSilentEnd(samples, 2);
    } else if (seconds >= kShortestLoopSeconds) {
        // Times 2 for the two channels: a loop of 60 s keeps 5,292,000 floats. Folding adds the
        // tail to the start, so the loudness can only be set afterwards.
        foldIntoLoop(samples, 2 * samplesIn(seconds));
    } else {
        throw BakeError(
            fmt::format("a loop of {:.0f} s wears thin: write {} or more", seconds, kShortestLoopSeconds));
    }
    // With the whole piece as the window, this is its overall root mean square.
    setLoudness(samples, kMusicDecibels, samples.size());
    return encodeOgg(samples, 2);
}

std::string bakeEffect(pugi::xml_node sound) {
    Samples samples = cook(sound);
    if (const int echo = sound.attribute("echo").as_int()) {
        // The echo lengthens the sound and changes its level, so trimming and levelling follow it.
        samples = withEcho(samples, echo);
    }
    trimSilentEnd(samples, 1);
    // `level` is an offset in decibels: 3 aims at -12 instead of -15. The window is 4410 samples.
    setLoudness(samples, kEffectDecibels + sound.attribute("level").as_double(), samplesIn(0.1));
    return encodeOgg(samples, 1);
}

void addJob(Plan& plan, const std::string& sound, const std::string& source, const std::string& text,
            std::function<std::string()> bake) {
    const std::string name = "embedded/sounds/" + sound;
    // The fingerprint covers the whole source text, so an edit to one recipe renews the jobs of
    // all the recipes in that file.
    plan.jobs.push_back({.name = name,
                         .source = source,
                         .fingerprint = digest({kRevision, name, source, text}),
                         .run = [name, bake = std::move(bake)](const Cache&) {
                             return Outputs{{name + ".ogg", bake()}};
                         }});
}

void addEffects(Plan& plan, const std::string& source, const std::string& text) {
    // Shared by the jobs, because an `xml_node` is only a handle into its document and the jobs
    // run after this function has returned.
    const auto recipes = std::make_shared<pugi::xml_document>();
    if (const auto parsed = recipes->load_string(text.c_str()); !parsed) {
        throw BakeError(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    }
    for (const pugi::xml_node sound : recipes->document_element().children("sound")) {
        addJob(plan, sound.attribute("name").value(), source, text,
               [recipes, sound] { return bakeEffect(sound); });
    }
}

} // namespace

void addSoundJobs(Plan& plan) {
    for (const std::filesystem::path& file : filesBelow(plan.root / "sound")) {
        const std::string source = file.lexically_relative(plan.root);
        plan.attempt(source, [&] {
            const std::string text = readFile(file);
            if (file.extension() == ".xml") {
                addEffects(plan, source, text);
            } else if (file.extension() == ".abc") {
                // Only the immediate folder counts: a score in a folder below `music` plays once.
                const bool loops = file.parent_path().filename() == "music";
                addJob(plan, file.stem(), source, text, [text, loops] { return bakeMusic(text, loops); });
            }
        });
    }
}

} // namespace iron::bake
