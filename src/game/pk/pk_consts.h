#pragma once

#include <memory>

namespace iron {

class BaseHeroEntity;

/// What the lobby, the loading screen, the arena and the result share.
struct PkConsts {
    static inline int pkId1v1 = 0; ///< Board id of the challenge ladder.
    static inline int pkIdAll = 0; ///< Board id of the merit board.
    /// The opponent of the coming or running duel; his hero is `pk1v1Hero->role()`.
    static inline std::shared_ptr<BaseHeroEntity> pk1v1Hero;

    /// Handicaps: factors on what level and growth give the player's hero, and an opponent.
    static inline double pkSacrificAttack = 1;
    static inline double pkSacrificDefent = 1;
    static inline double pkSacrificHp = 1;
    static inline double pkSacrificMp = 1;
    static inline double pkAiSacrificAttack = 1;
    static inline double pkAiSacrificDefent = 1;
    static inline double pkAiSacrificHp = 1;
    static inline double pkAiSacrificMp = 1;

    /// Releases the opponent and evens the handicaps.
    static void clear();
};

} // namespace iron
