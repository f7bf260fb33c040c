#pragma once

#include <cstdint>
#include <memory>

namespace iron {

class BaseHeroEntity;

/// What the lobby, the loading screen, the arena and the result share.
struct PkConsts {
    static inline std::uint32_t pkId1v1 = 0; ///< Board id of the challenge ladder.
    static inline std::uint32_t pkIdAll = 0; ///< Board id of the merit board.
    /// The opponent of the coming or running duel; his hero is `pk1v1Hero->role()`.
    static inline std::shared_ptr<BaseHeroEntity> pk1v1Hero;

    /// Releases the opponent.
    static void clear();
};

} // namespace iron
