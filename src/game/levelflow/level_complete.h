#pragma once

#include "game/core/base_world.h"

namespace iron {

class CardRow;

/// The screen after a cleared stage: the score counts up, a card is drawn, and the player goes again or
/// leaves. `ChangeWorld::currentWorld` is still the stage, torn down.
class Worldlevelcompletedo final : public BaseWorld {
public:
    void begin() override;
    void update() override;
    void end() override;

private:
    enum class Phase { Arriving, Counting, WaitingForTouch, Dealing, Dealt };

    void buildStats();
    /// One frame of an ever faster slide; true on arrival.
    bool slide(Node& node, double targetX);
    /// One frame of the score counting up.
    void Tongji();
    void blink();
    /// Replaces the score by the cards, just off the screen.
    void initfanpai();
    /// One frame of the cards sliding in.
    void Fanpai();
    void showButtons();

    int totalscore_ = 0;
    int shownScore_ = 0;
    int slideSpeed_ = 0;
    int blinkFrames_ = 0;
    double rowWidth_ = 0;
    Phase phase_ = Phase::Arriving;
    Ptr<Quad> shade_;
    Ptr<Container> stats_;
    Ptr<TextField> score_;
    Ptr<TextField> tip_;
    Ptr<CardRow> cards_;
};

} // namespace iron
