#pragma once

#include "platform/display.h"

namespace iron {

/// A bar with its "current/total" text.
struct Gauge {
    Ptr<Image> bar;
    Ptr<TextField> text;

    void show(double current, double total) const;
};

/// A hero's portrait, level and bars: the player's, or mirrored and without experience an opponent's.
class HeadPanel final : public Container {
public:
    enum class Side { Player, Opponent };
    /// The frames of the portrait.
    enum Mood : int { kCalm, kFurious, kWounded };

    HeadPanel(int role, Side side);

    Gauge hp;
    Gauge mp;
    Gauge exp; ///< The player's only.
    Ptr<Clip> head;
    Ptr<TextField> lvltxt;

private:
    void buildPlayer(int role);
    void buildOpponent(int role);
    Gauge addGauge(const std::string& gaugeName, std::string_view texture, Point barAt, Point textAt);
    void addCaption(const std::string& caption, Point at);
    void addPortrait(int role, Point at, Point levelAt);
};

} // namespace iron
