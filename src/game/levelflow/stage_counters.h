#pragma once

namespace iron {

/// How the running stage has gone so far. The level-complete screen scores it.
struct StageCounters {
    static inline int comtime = 0;     ///< Seconds that it took to clear.
    static inline int beattack = 0;    ///< Hits taken.
    static inline int diecon = 0;      ///< Revives.
    static inline int maxcombonum = 0; ///< Best combo.

    /// For a new run: every loading screen and every restart.
    static void reset() { comtime = beattack = diecon = maxcombonum = 0; }
};

} // namespace iron
