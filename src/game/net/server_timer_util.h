#pragma once

#include "platform/signal.h"

#include <cstdint>
#include <string_view>

namespace iron {

/// The server's date and time as last read, so that daily rules do not depend on the device's clock. It does
/// not tick. The one instance is `Consts::sertimer()`.
class ServerTimerUtil : private Owner {
public:
    /// An answer has been read.
    Signal<> COMPLETE;

    int Year = 0;  ///< 0 until the first answer.
    int Month = 0; ///< From 0.
    int Day = 0;
    int Shi = 0;  ///< Hour.
    int Fen = 0;  ///< Minute.
    int Miao = 0; ///< Second.

    /// Asks the server. Of several calls under way, the first answer counts.
    void gettime();
    /// The local midnight that began the server's day, in milliseconds since the epoch.
    std::int64_t startOfDayMs() const;

private:
    void read(std::string_view answer);
};

} // namespace iron
