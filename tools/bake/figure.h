#pragma once

#include "bake/drawing.h"

namespace iron::bake {

/// One `<move>` of a `<figure>`: a foe's clip, which is an atlas of its own.
///
/// It is drawn facing right with its feet at 0,0, and baked facing left with its feet at the bottom centre
/// of the figure's body box. So picture and box agree whatever the clip's offset is.
class Move {
public:
    Move(const Declaration& figure, const Declaration& move);

    const Drawing& drawing() const { return drawing_; }
    Outputs bake(const std::string& stem, const Cache& cache) const;

private:
    void check(const PixelRect& painted) const;

    Scope scope_;
    Area body_;
    std::optional<Area> attack_;
    Drawing drawing_;
    double left_ = 0, top_ = 0; ///< The canvas's corner in the foe's own coordinates.
};

} // namespace iron::bake
