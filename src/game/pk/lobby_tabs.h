#pragma once

#include "game/net/answers.h"
#include "platform/display.h"

#include <functional>

// The content of the lobby's three tabs. Each lies in `kLobbyBand`, and its answers end when it is disposed.

namespace iron {

inline constexpr Rect kLobbyBand{0, 158, 960, 362};

/// A hero's face on one of the lobby's round frames.
void addPortrait(Container& parent, int role, Point centre);

/// The banners of those who may be challenged; a player who is alone on the ladder may fight himself.
Ptr<Container> makeChallengeTab(const PvpEntries& ladder,
                                const std::function<void(const PvpEntry&)>& challenge);

/// Five offers of tickets for merit, of which one may be taken each day.
Ptr<Container> makeExchangeTab();

/// The daily reward of that place on the ladder, and the top of the ladder and of the merit board.
Ptr<Container> makeRankTab(int place);

} // namespace iron
