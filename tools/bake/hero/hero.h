#pragma once

#include "bake/drawing.h"
#include "bake/hero/body.h"

namespace iron::bake {

/// A trimmed picture, one pixel to a drawing unit, and the pixel that sits on its joint.
struct Piece {
    Sprite sprite;
    int pivotX = 0, pivotY = 0;
};

/// A `skeleton` element, with every frame of every movement worked out.
class Hero {
public:
    struct Bone {
        Scope scope; ///< Its children are its picture.
        std::string name;
        std::optional<std::size_t> parent;
        std::string suitPart; ///< Empty unless it wears a look.
        std::size_t looks = 1;
        std::vector<std::string> swaps; ///< The channels that choose its picture.
    };
    /// One bone in one frame.
    struct State {
        Joint joint;
        std::vector<std::string> swaps;
    };
    using Frame = std::vector<State>; ///< By bone.
    struct Move {
        Scope scope;
        std::string name;
        int to = 1, length = 1;
        bool repeats = false;
        std::vector<Frame> frames; ///< A move that ends has one more than its length: the pose it ends in.
    };

    explicit Hero(const Declaration& declaration);

    Scope scope;
    std::string name, file;
    double density;           ///< Drawing units, and so pixels, to a skeleton unit.
    std::vector<double> box;  ///< The body box in skeleton units; the hero stands in the middle of its floor.
    std::vector<Bone> bones;  ///< From back to front.
    std::vector<Scope> looks; ///< Their variables dress the suit bones.
    Frame stance;
    std::vector<Move> moves;

    /// The name that a bone's picture has in a state.
    std::string pictureName(std::size_t bone, const State& state) const;
    /// With no cache, for a contact sheet, it is drawn afresh.
    Piece draw(std::size_t bone, const State& state, std::size_t look, const Cache* cache) const;
    /// Throws for the first `rule` of a move that is broken with any of the weapons.
    void checkRules(const Cache& cache) const;

private:
    Frame solve(const Channels& pose) const;
    Move readMove(const Scope& move, Timeline timeline) const;
    void checkRule(const Move& move, const Scope& rule, std::size_t bone, const Piece& weapon) const;

    Jumps jumps_{.always = {"facing", "edge", "elbow"}};
};

} // namespace iron::bake
