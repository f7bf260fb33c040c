#pragma once

#include "platform/display.h"

namespace iron {

struct RankEntry;

/// The player detail popup: another player's character as a rank board holds it. Its owner adds it as its
/// topmost child; it is hidden until `show`, and again after a tap beside the box.
class RankListShow final : public Container {
public:
    RankListShow();

    void show(const RankEntry& entry);
};

} // namespace iron
