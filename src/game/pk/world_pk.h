#pragma once

#include "game/core/base_world.h"
#include "platform/image.h"
#include "platform/singleton.h"

namespace iron {

class HeadPanel;

/// The arena, in which the player duels `PkConsts::pk1v1Hero`. Every duel runs in a new one.
class WorldPK final : public BaseWorld, public Singleton<WorldPK> {
public:
    /// For the loading screen, once the arena's assets are there: the opponent's suit images and skills.
    static void prepare();

    void begin() override;
    void update() override;
    void end() override;

private:
    void setUp();
    void addOpponentPanel();
    void showOpponent();

    bool isInit_ = false;
    Ptr<HeadPanel> opponentPanel_; ///< Shown in the HUD for as long as the duel lasts.
    Ptr<Clip> fire_;               ///< Burns in the foreground.
};

} // namespace iron
