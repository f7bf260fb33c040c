#pragma once

#include <array>
#include <string>
#include <vector>

// The wording of the equipment popup.

namespace iron {

class Equipment;
class PackageData;
class StatBonus;

/// "张飞·武器".
std::string typeText(const Equipment& piece);
/// The base value with its star and forging parts, such as "40+10+4".
std::string valueParts(const Equipment& piece);
/// The same behind its label; empty for a piece that is neither weapon nor armour.
std::string baseValueLine(const Equipment& piece);
/// At most five.
std::vector<std::string> bonusLines(const StatBonus& bonus);
/// Empty for a permanent piece.
std::string expiryText(const Equipment& piece);
/// What one tier of a set gives.
std::string getSuiPr(const StatBonus& tier);

struct SetBlock {
    struct Line {
        std::string text;
        bool reached = false;
    };

    std::string title; ///< Empty for a piece that counts toward no set.
    bool worn = false;
    std::array<Line, 4> lines;
};

/// Only a piece that is itself worn shows how far its set is complete.
SetBlock setBlockOf(const Equipment& piece, const PackageData& bags);

} // namespace iron
