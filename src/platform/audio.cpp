/*
 * Plays effects and one piece of music through SDL_mixer, with all state in one Mixer. Both play
 * and playMusic first go through announce, which emits the signal and yields a path when the file
 * exists and the device is open. Volumes may be set before openDevice, which applies them once the
 * channels exist.
 */
#include "platform/audio.h"

#include "platform/log.h"
#include "platform/numbers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <array>
#include <map>

namespace iron {
namespace {

constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

struct Mixer {
    std::filesystem::path folder;
    bool open = false;
    std::map<std::string, Mix_Chunk*> effects;
    Mix_Music* music = nullptr;
    // How many playbacks each channel has begun. If channel 3 goes from 7 to 8, a stop for
    // playback 7 no longer matches and leaves the newer sound alone.
    std::array<unsigned, kChannels> serials{};
    double musicVolume = 1;
    double masterVolume = 1;
};

Mixer& mixer() {
    return lastingState<Mixer>();
}

/// The sound's file, if there is a device to play it on.
std::optional<std::filesystem::path> announce(const std::string& name) {
    Audio::started.emit(name);
    const std::filesystem::path file = mixer().folder / (name + ".ogg");
    if (std::error_code error; !std::filesystem::exists(file, error)) {
        logError(fmt::format("the sound \"{}\" is missing", name));
        return std::nullopt;
    }
    return mixer().open ? std::optional(file) : std::nullopt;
}

// Effects follow the master volume, music the product of both: with 0.5 and 0.5 and a maximum of
// 128, effects get 64 and music 32.
void applyVolumes() {
    if (mixer().open) {
        Mix_Volume(-1, toInt(mixer().masterVolume * MIX_MAX_VOLUME));
        Mix_VolumeMusic(toInt(mixer().masterVolume * mixer().musicVolume * MIX_MAX_VOLUME));
    }
}

} // namespace

void Audio::setFolder(std::filesystem::path folder) {
    mixer().folder = std::move(folder);
}

void Audio::openDevice() {
    mixer().open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                   Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (!mixer().open) {
        logWarning(fmt::format("playing without sound: {}", SDL_GetError()));
        return;
    }
    Mix_AllocateChannels(kChannels);
    applyVolumes();
}

void Audio::closeDevice() {
    // Makes a second call, or one without a device, do nothing. Chunks and music must be freed
    // before the mixer closes.
    if (!std::exchange(mixer().open, false)) {
        return;
    }
    Mix_FreeMusic(std::exchange(mixer().music, nullptr));
    for (const auto& [name, effect] : std::exchange(mixer().effects, {})) {
        Mix_FreeChunk(effect);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<Audio::Channel> Audio::play(const std::string& name) {
    const auto file = announce(name);
    if (!file) {
        return std::nullopt;
    }
    // Effects stay loaded until closeDevice. A failed load leaves null here, so the next play
    // tries again.
    Mix_Chunk*& effect = mixer().effects[name];
    if (!effect) {
        effect = Mix_LoadWAV(file->c_str());
    }
    // The mixer picks a free channel and returns -1 when all are busy; the effect is then dropped.
    const int index = effect ? Mix_PlayChannel(-1, effect, 0) : -1;
    return index < 0 ? std::nullopt : std::optional(Channel{index, ++mixer().serials[index]});
}

void Audio::stop(Channel channel) {
    if (mixer().open && mixer().serials[channel.index] == channel.serial) {
        Mix_HaltChannel(channel.index);
    }
}

void Audio::playMusic(const std::string& name, bool loop) {
    const auto file = announce(name);
    if (!file) {
        return;
    }
    // The new music is loaded before the old is freed. If loading fails, the old music stops all
    // the same.
    Mix_FreeMusic(std::exchange(mixer().music, Mix_LoadMUS(file->c_str())));
    if (mixer().music) {
        Mix_PlayMusic(mixer().music, loop ? -1 : 1);
    }
}

void Audio::setMusicVolume(double volume) {
    mixer().musicVolume = volume;
    applyVolumes();
}

void Audio::setMasterVolume(double volume) {
    mixer().masterVolume = volume;
    applyVolumes();
}

} // namespace iron
