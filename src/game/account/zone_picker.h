#pragma once

#include "game/account/zones.h"
#include "platform/display.h"

namespace iron {

/// The board of recent zones and of all zones. It belongs at the screen's corner, and takes itself off its
/// parent at a pick or at a tap beside the board.
class ZonePicker final : public Container {
public:
    ZonePicker(const std::vector<Zone>& recent, int zoneCount);

    Signal<const Zone&> picked;

private:
    void addCell(Container& parent, const Zone& zone, Point at);

    int zoneCount_;
};

} // namespace iron
