#pragma once

namespace iron {

/// How the running stage has gone so far. The level-complete screen scores it.
struct StageCounters {
    static inline int comtime = 0;     ///< Seconds that it took to clear.
    static inline int beattack = 0;    ///< Hits taken.
    static inline int diecon = 0;      ///< Deaths.
    static inline int maxcombonum = 0; ///< Best combo.
};

} // namespace iron
