#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace iron {

/// Plays every sound of the game by its short name.
class SoundManager {
public:
    static inline std::string playing;   ///< The music last started.
    static inline bool soundStay = true; ///< Not muted.

    /// Music replaces other music, and a hero's cry of pain cuts off its swing. An unknown name plays
    /// nothing.
    static void play(std::string_view name);
    /// Mutes or unmutes everything.
    static void controlSound();
    /// Every name that `play` knows.
    static std::vector<std::string> names();
};

} // namespace iron
