/*
 * Computes the change between two places for tweening and the order in which an armature's bones
 * are built.
 */
#include "skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace iron::skeleton {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Without extra turns the result lies within half a turn either way: from 3 to -3 is -6, which
// becomes about 0.28. With one extra turn, 0 to 1 gives about 7.28.
double turnBetween(double from, double to, int extraTurns) {
    if (extraTurns != 0)
        return to - from + extraTurns * kTurn;
    const double turn = std::fmod(to - from, kTurn);
    if (turn > kTurn / 2)
        return turn - kTurn;
    return turn < -kTurn / 2 ? turn + kTurn : turn;
}

} // namespace

void Transform::subtract(const Transform& from, const Transform& to) {
    x = to.x - from.x;
    y = to.y - from.y;
    scaleX = to.scaleX - from.scaleX;
    scaleY = to.scaleY - from.scaleY;
    skewX = turnBetween(from.skewX, to.skewX, to.tweenRotate);
    skewY = turnBetween(from.skewY, to.skewY, to.tweenRotate);
}

std::vector<std::string> ArmatureData::getSearchList() const {
    std::vector<std::string> names;
    names.reserve(datas.size());
    for (const auto& [boneName, bone] : datas)
        names.push_back(boneName);
    // Stable, so bones of equal z keep the map's order by name.
    std::ranges::stable_sort(names, {}, [this](const std::string& bone) { return datas.at(bone).z; });
    return names;
}

} // namespace iron::skeleton
