#pragma once

#include "game/assets/kit.h"

namespace iron {

/// The window that each of the level map's panels opens in.
inline constexpr Size kMapWindow{900, 550};

/// One of three tall cards side by side in that window, each a way into the same stage.
class EntryCard final : public Container {
public:
    static constexpr Size kSize{264, 368};

    EntryCard(int column, double top, const std::string& title, const std::string& emblem, int bestScore);

    /// A line under the emblem.
    Ptr<TextField> addNote(const std::string& text, double y, Color color = ui::colour::kDarkRed);
    /// The card's one button, grey unless `open`.
    void addButton(const std::string& label, const std::string& buttonName, bool open,
                   std::function<void()> onPress);
    /// In place of the button.
    void addLock(const std::string& lockName);
};

/// Takes the loading road into a stage. A dungeon chooses its own mode.
void enterStage(const std::string& key, int stageNumber, int mode = 0);

} // namespace iron
