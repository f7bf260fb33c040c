#pragma once

#include "game/core/base_world.h"

namespace iron {

/// What the player sees when the hero has fallen: revive, start again, or give up.
class LosePanel final : public TBEntity {
public:
    LosePanel();

    /// Starts the current stage afresh, if the day's plays and the tokens allow it; otherwise says why not.
    static void onRestart();

    void added() override;

private:
    void addCount(const std::string& label, int count, Point at);
    void addButton(const std::string& label, Point centre, std::function<void()> onPress);
};

} // namespace iron
