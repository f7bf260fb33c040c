#pragma once

#include "platform/signal.h"

#include <filesystem>
#include <optional>
#include <string>

namespace iron {

/// One piece of music and any number of effects. Without a sound device everything is silent.
class Audio {
public:
    /// One playback of an effect.
    struct Channel {
        int index;
        unsigned serial;
    };

    /// A sound was asked for, heard or not.
    static inline Signal<const std::string&> started;

    /// Sounds are the files NAME.ogg of this folder.
    static void setFolder(std::filesystem::path folder);
    static void openDevice();
    static void closeDevice();

    static std::optional<Channel> play(const std::string& name);
    /// Does nothing when that playback is over.
    static void stop(Channel channel);
    /// Replaces the music.
    static void playMusic(const std::string& name, bool loop);
    static void setMusicVolume(double volume);
    static void setMasterVolume(double volume);
};

} // namespace iron
