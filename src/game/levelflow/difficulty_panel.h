#pragma once

#include "platform/display.h"

namespace iron {

/// A story level's drops, plays left and three modes. It removes itself when closed.
class DifficultyPanel final : public Container {
public:
    explicit DifficultyPanel(int level);

private:
    void addDrops(Container& window);
    void addMode(Container& window, int mode);
    void goLevel(int mode) const;

    int selectindex_; ///< The level shown, from 1.
};

} // namespace iron
