#pragma once

#include <string>

namespace iron {

class HeroData;

/// The challenges that a hero has left, and the countdown to the next. A spent one comes back after ten
/// minutes: of the device's clock between visits to the lobby, of frames during one.
class ChallengeCount {
public:
    static constexpr int kMax = 2;

    /// Gives back what has come due since the last visit.
    explicit ChallengeCount(HeroData& profile);

    [[nodiscard]] bool isFull() const;
    /// False when there is none left.
    bool spend();
    /// One comes back now, and the wait for the next begins.
    void restoreOne();
    /// One frame of the countdown.
    void update();

    /// Tickets for which the running wait can be skipped.
    [[nodiscard]] int price() const;
    [[nodiscard]] std::string text() const;

private:
    void restartWait();

    HeroData& profile_;
    int huifen_ = 9;   ///< Minutes, as shown.
    int huimiao_ = 60; ///< Seconds, which run from 60 down to 1.
    int timecount_ = 0;
};

} // namespace iron
