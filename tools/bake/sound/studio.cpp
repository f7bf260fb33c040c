/*
 * Makes and converts sound by running outside programs on files in a scratch folder. A score goes
 * through abc2midi to a MIDI file, which is read twice: here for the length of the piece, and by
 * fluidsynth for its sound. Echo and Ogg encoding both hand raw floats to sox and read back the
 * file it wrote. A program that cannot start or that fails ends in a `BakeError`.
 */
#include "bake/sound/studio.h"

#include "bake/files.h"
#include "common/scratch_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>

namespace iron::bake {
namespace {

using Path = std::filesystem::path;
using Arguments = std::vector<std::string>;

// Tried in this order; the first that exists is used.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf3/FluidR3Mono_GM.sf3",
                                       "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                       "/usr/share/soundfonts/FluidR3_GM.sf2"};

/// Returns what the program printed.
std::string run(Arguments arguments, const Path& folder) {
    const Path log = folder / "log";
    // These point into the strings of `arguments`, which must stay unchanged until the program has
    // been started. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The actions run in order: output goes to the log first, and errors then follow to the same
    // place, so a failure can quote both.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        throw BakeError(fmt::format("cannot run {}: {}", arguments[0], std::strerror(error)));
    }
    // Starts as a failure, so that a `waitpid` that reports nothing does not pass for success.
    // Anything but 0 is an error, be it an exit code or a signal.
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) {
        throw BakeError(fmt::format("{} failed: {}", arguments[0], readFile(log)));
    }
    return readFile(log);
}

Samples samplesOf(const std::string& bytes) {
    // Bytes left over after the last whole float are dropped: 10 bytes give 2 samples.
    Samples samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

std::string sox(const Samples& samples, int channels, const char* outputName, const Arguments& effects) {
    const ScratchFolder scratch;
    const Path input = scratch.path() / "in.f32";
    const Path output = scratch.path() / outputName;
    writeFile(input, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    // Raw floats have no header, so rate and channels must be given, and before the input they
    // describe. The ending of the output's name tells sox which format to write.
    Arguments arguments{"sox", "-R",  "-r", std::to_string(kSampleRate), "-c", std::to_string(channels),
                        input, output};
    arguments.insert(arguments.end(), effects.begin(), effects.end());
    run(arguments, scratch.path());
    return readFile(output);
}

Path soundFont() {
    for (const char* path : kSoundFonts) {
        if (std::filesystem::exists(path)) {
            return path;
        }
    }
    throw BakeError(fmt::format("the sound font {} is not installed", kSoundFonts[0]));
}

/// Reads as much of abc2midi's output as tells its length: one tempo, and no running status.
class MidiLength {
public:
    explicit MidiLength(std::string_view bytes) : bytes_(bytes) {}

    double seconds() {
        // Skips the header chunk up to its last field, the ticks per beat; the first track starts
        // right after that.
        position_ = 12;
        const long ticksPerBeat = number(2);
        std::set<long> voiceEnds; // In sixteenths of a beat: a track runs a few ticks past its last note.
        while (position_ < bytes_.size()) {
            if (const auto ticks = readTrack()) {
                // With 480 ticks per beat, a track of 7690 ticks ends at sixteenth 256. The set is
                // sorted, so its two ends are the earliest and the latest voice.
                voiceEnds.insert(*ticks * 16 / ticksPerBeat);
            }
        }
        // Voices may differ by less than one whole beat.
        if (voiceEnds.empty() || *voiceEnds.rbegin() - *voiceEnds.begin() >= 16) {
            throw BakeError("its voices do not end together");
        }
        // Voices end on a sixteenth of a beat; the piece lasts to the nearest whole beat.
        const auto beats = (*voiceEnds.rbegin() + 8) / 16;
        // Sixteenth 256 gives (256 + 8) / 16 = 16 beats, which is 8 s at the starting tempo of
        // half a second per beat.
        return static_cast<double>(beats * microsecondsPerBeat_) / 1e6;
    }

private:
    /// Its length in ticks, if it has notes.
    std::optional<long> readTrack() {
        // Steps over the chunk's name. The size that follows says where the track ends.
        position_ += 4;
        const auto size = static_cast<std::size_t>(number(4));
        long ticks = 0;
        bool sounds = false;
        for (const std::size_t end = position_ + size; position_ < end;) {
            // Each event begins with the ticks since the one before, so their sum is the length of
            // the track.
            ticks += variableNumber();
            const long status = number(1);
            // A track without a note, such as one that only sets the tempo, must not count as a
            // voice.
            sounds = sounds || status >> 4 == 0x9;
            if (status == 0xFF) {
                readMetaEvent();
            } else {
                // Program changes and channel pressure carry one data byte, the other channel
                // events two. A wrong count here would put every later event out of step.
                position_ += status >> 4 == 0xC || status >> 4 == 0xD ? 1 : 2;
            }
        }
        return sounds ? std::optional(ticks) : std::nullopt;
    }

    void readMetaEvent() {
        const bool tempo = number(1) == 0x51;
        // The size has to be read even for a tempo, whose value always takes three bytes.
        const long size = variableNumber();
        if (tempo) {
            microsecondsPerBeat_ = number(3);
        } else {
            position_ += static_cast<std::size_t>(size);
        }
    }

    // Big-endian, as MIDI stores its numbers: 0x01 0xE0 is 480. `at` throws if the file ends too
    // early.
    long number(int size) {
        long value = 0;
        while (size-- > 0) {
            value = value << 8 | static_cast<unsigned char>(bytes_.at(position_++));
        }
        return value;
    }

    // Seven bits per byte, with the top bit set on all but the last: 0x83 0x60 is 3 * 128 + 96 =
    // 480.
    long variableNumber() {
        long value = 0;
        for (long byte = 0x80; byte & 0x80;) {
            byte = number(1);
            value = value << 7 | (byte & 0x7F);
        }
        return value;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
    long microsecondsPerBeat_ = 500'000;
};

} // namespace

Performance perform(const std::string& score) {
    const ScratchFolder scratch;
    const Path abc = scratch.path() / "score.abc";
    const Path midi = scratch.path() / "score.mid";
    const Path raw = scratch.path() / "score.raw";
    writeFile(abc, score);
    const std::string report = run({"abc2midi", abc, "-o", midi}, scratch.path());
    // `npos` is the largest value, so the minimum is the earlier of the two words, or `npos` if
    // neither occurs. The rest of that line becomes the message.
    if (const std::size_t fault = std::min(report.find("Error"), report.find("Warning"));
        fault != std::string::npos) {
        throw BakeError(report.substr(fault, report.find('\n', fault) - fault));
    }
    // The reader only views the bytes. The temporary string lives to the end of this statement, so
    // the reader must not be kept for longer.
    const double seconds = MidiLength(readFile(midi)).seconds();
    run({"fluidsynth", "-niq", "-r", std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F", raw, "-o",
         "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-o", "synth.reverb.room-size=0.6",
         soundFont(), midi},
        scratch.path());
    return {samplesOf(readFile(raw)), seconds};
}

Samples withEcho(const Samples& mono, int amount) {
    Samples quiet;
    // Brings the peak down to a quarter, which leaves the reverb room to add to it. The level is
    // not restored here.
    mix(quiet, mono, 0, 0.25 / peakOf(mono));
    // A second of silence gives the echo time to die away.
    quiet.resize(quiet.size() + samplesIn(1));
    return samplesOf(sox(quiet, 1, "out.f32", {"reverb", std::to_string(amount)}));
}

std::string encodeOgg(const Samples& samples, int channels) {
    return sox(samples, channels, "out.ogg", {});
}

} // namespace iron::bake
