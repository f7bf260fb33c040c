#pragma once

#include "platform/display.h"

namespace iron {

/// The second, third or fourth dungeon: its picture, story, best score and plays left. It removes itself
/// when closed.
class DungeonPanel final : public Container {
public:
    explicit DungeonPanel(int stageNumber);

    /// Counts the second dungeon's wait down.
    void update();

private:
    void refresh();
    void tipOkHandler() const;

    int stage_;
    int secondsLeft_ = 0; ///< Of the wait.
    int frames_ = 0;
    Ptr<Button> enter_;
    Ptr<TextField> cdText_;
};

/// The fifth dungeon's three tiers, paid for in tokens. It removes itself when closed.
class TierPanel final : public Container {
public:
    TierPanel();
};

} // namespace iron
