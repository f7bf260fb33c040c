#pragma once

#include "game/core/base_world.h"
#include "game/net/answers.h"
#include "platform/singleton.h"

namespace iron {

/// The arena's lobby: signs the player in on the ladder, then shows the lobby panel.
class WorldPKPanel final : public BaseWorld, public Singleton<WorldPKPanel> {
public:
    /// Rows on each of the two rank boards.
    static constexpr int Rankmany = 20;

    int topkuindex = 0; ///< The record index of the character that was challenged.

    void begin() override;
    void update() override;
    void end() override;

private:
    void addToLadder();
    void queryLadder();
    void readClockAndOpen(const PvpEntries& ladder);
    void open(const PvpEntries& ladder);

    Owner visit_; ///< Ends with each visit, and with it every answer still awaited.
};

} // namespace iron
