#pragma once

#include "platform/display.h"

#include <string>
#include <string_view>

namespace iron {

/// The player detail popup: another player's character as a rank board holds it. Its owner adds it as its
/// topmost child; it is hidden until `show`, and again after a tap beside the box.
class RankListShow final : public Container {
public:
    RankListShow();

    /// Takes a board entry's user name, score, rank and rank record.
    void show(const std::string& userName, int score, int rank, std::string_view rankRecord);
};

} // namespace iron
