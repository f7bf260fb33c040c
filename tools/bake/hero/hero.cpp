/*
 * Turns a skeleton element into a hero with a joint and picture choice worked out for each bone in
 * each frame, and draws the pictures on request. The constructor gathers bones, looks and moves
 * first, then solves the stance, then plays each move on its own copy of the stance's timeline.
 * solve joins the body's joints to the bones' own offsets, so a frame holds one state per bone, in
 * bone order. checkRules measures the sword over the solved frames and throws when a move breaks
 * one of its rules.
 */
#include "bake/hero/hero.h"

#include "bake/svg/text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace iron::bake {
namespace {

/// The game shows every hero at this scale, and the rules are stated in the units that it then has.
constexpr double kShownScale = 1.3;
// Start value for minima and maxima, far enough out that the first real coordinate replaces it.
constexpr double kFar = 1e6;

// split gives views, so the words are copied into strings that can outlast the text they came
// from.
std::vector<std::string> wordsOf(const std::string& text) {
    const std::vector<std::string_view> words = split(text);
    return {words.begin(), words.end()};
}

std::size_t indexOf(const std::vector<Hero::Bone>& bones, const std::string& name) {
    const auto found = std::ranges::find(bones, name, &Hero::Bone::name);
    if (found == bones.end()) {
        throw BakeError(fmt::format("no bone \"{}\"", name));
    }
    return found - bones.begin();
}

/// Where a bone sits on its joint: its own offset, and what its channels add.
Joint offsetOf(const Scope& bone, const Channels& pose) {
    Joint local;
    // A place channel holds x, y, angle, x scale and y scale. It overwrites the whole joint, so it
    // must come before offset and turn are added: place 10 5 30 1 1 with offset 2 0 and turn 15
    // ends at 12,5 and 45 degrees.
    if (bone.has("place")) {
        const std::vector<double> place = pose.numbers(bone.text("place"), 5);
        local = {.at = {place[0], place[1]}, .angle = place[2], .scaleX = place[3], .scaleY = place[4]};
    }
    if (bone.has("offset")) {
        const std::vector<double> offset = bone.numbers("offset", 2, 2);
        local.at += Spot(offset[0], offset[1]);
    }
    local.angle += bone.has("turn") ? pose.number(bone.text("turn")) : 0;
    local.skew = bone.has("skew") ? pose.number(bone.text("skew")) : 0;
    return local;
}

struct Bounds {
    double top = kFar, right = -kFar, bottom = -kFar;
};

// Places all four corners, since on a turned or mirrored picture any of them may be the outermost.
Bounds boundsOf(const Piece& piece, const Joint& joint) {
    Bounds bounds;
    for (const int x : {0, piece.sprite.bitmap.width}) {
        for (const int y : {0, piece.sprite.bitmap.height}) {
            const Spot corner = joint.place(Spot(x - piece.pivotX, y - piece.pivotY));
            bounds = {std::min(bounds.top, corner.imag()), std::max(bounds.right, corner.real()),
                      std::max(bounds.bottom, corner.imag())};
        }
    }
    return bounds;
}

} // namespace

Hero::Hero(const Declaration& declaration)
    : scope(declaration.scope), name(scope.text("name")), file(scope.text("file")),
      density(declaration.density), box(scope.numbers("box", 4, 4)) {
    std::vector<Scope> moveScopes;
    declaration.forEachInside([&](const Declaration& inner) {
        const Scope& element = inner.scope;
        if (element.tag() == "bone") {
            bones.push_back({.scope = element,
                             .name = element.text("name"),
                             .suitPart = element.text("suit"),
                             .swaps = wordsOf(element.text("swap"))});
        } else if (element.tag() == "look") {
            looks.push_back(element);
        } else if (element.tag() == "move") {
            moveScopes.push_back(element);
        }
    });
    // Parents are looked up once all bones are in, so a bone may name a parent declared after it.
    for (Bone& bone : bones) {
        if (bone.scope.has("parent")) {
            bone.parent = indexOf(bones, bone.scope.text("parent"));
        }
        if (!bone.suitPart.empty()) {
            bone.looks = std::min<std::size_t>(looks.size(), bone.scope.number("looks", looks.size()));
            // suitFiles draws one stance picture per look, which leaves no room for a suit bone
            // that also changes pictures.
            if (bone.looks == 0 || !bone.swaps.empty()) {
                throw BakeError(bone.name + " wears a suit: it needs looks, and must keep one picture");
            }
        }
        // A swap channel picks a picture by name, so there is nothing in between to blend; it
        // holds its value until the next key.
        jumps_.always.insert(bone.swaps.begin(), bone.swaps.end());
        if (bone.scope.has("place") && !bone.swaps.empty()) {
            jumps_.tied[bone.scope.text("place")] = bone.swaps.front();
        }
    }

    // solve reads the bones and at reads jumps_, so both must be complete before the stance and
    // the moves are worked out.
    const Timeline standing(scope.enter(scope.part(scope.text("stance"))).value());
    stance = solve(standing.at({}, jumps_));
    for (const Scope& move : moveScopes) {
        moves.push_back(move.located([&] { return readMove(move, standing); }));
    }
}

// The timeline comes by value: each move adds its keys to a fresh copy that holds the stance
// alone.
Hero::Move Hero::readMove(const Scope& move, Timeline timeline) const {
    Move read{.scope = move,
              .name = move.text("name"),
              .to = static_cast<int>(move.number("to", 1)),
              .length = static_cast<int>(move.numbers("frames", 1, 1)[0]),
              .repeats = move.number("repeats", 0) != 0};
    if (read.to < 1 || read.length < 2) {
        throw BakeError("a move needs a frame to blend in and two to play");
    }
    Declaration{move}.forEachInside([&](const Declaration& key) {
        if (key.scope.tag() == "key") {
            timeline.addKey(key.scope);
        }
    });
    // A move of length 10 that repeats gets frames 0 to 9; one that ends also gets frame 10, its
    // closing pose.
    for (int frame = 0; frame < read.length + !read.repeats; ++frame) {
        read.frames.push_back(solve(timeline.at({1.0 * frame, 1.0 * read.length}, jumps_)));
    }
    return read;
}

Hero::Frame Hero::solve(const Channels& pose) const {
    const Joints joints = solveBody(pose);
    Frame frame;
    for (const Bone& bone : bones) {
        const auto joint = joints.find(bone.scope.text("joint"));
        if (joint == joints.end()) {
            throw BakeError(bone.name + " sits on no joint of the body");
        }
        const Joint local = offsetOf(bone.scope, pose);
        State state{joint->second.carry(local)};
        // carry leaves out the size of the body's joint, so its y scale is put back here; its x
        // scale is not.
        state.joint.scaleY *= joint->second.scaleY;
        for (const std::string& channel : bone.swaps) {
            state.swaps.push_back(pose.text(channel));
        }
        frame.push_back(std::move(state));
    }
    return frame;
}

// A bone "hand" with swaps "open" and "up" gives "hand-open-up". Callers draw each name once per
// look and reuse the result, so whatever changes the picture between states must show in the name.
std::string Hero::pictureName(std::size_t bone, const State& state) const {
    return fmt::format("{}{}{}", bones[bone].name, state.swaps.empty() ? "" : "-",
                       fmt::join(state.swaps, "-"));
}

Piece Hero::draw(std::size_t index, const State& state, std::size_t look, const Cache* cache) const {
    const Bone& bone = bones[index];
    // A suit bone's children are read inside the look's scope, which is how the look's variables
    // reach them. Other bones keep their own scope and see the look only through the variable set
    // next, which counts from 1.
    Scope dressed = bone.suitPart.empty() ? bone.scope : looks.at(look).enter(bone.scope.node).value();
    dressed.variables.set("look", look + 1.0);
    for (std::size_t i = 0; i < bone.swaps.size(); ++i) {
        dressed.variables.set(bone.swaps[i], state.swaps[i]);
    }
    const int room = static_cast<int>(bone.scope.number("room", 160));
    Drawing drawing(dressed, pictureName(index, state), 2 * room, 2 * room, 1);
    drawing.originX = drawing.originY = room;
    Sprite sprite =
        cache ? std::move(drawing.bake(*cache).front()) : Sprite::trimmed(drawing.sheetRow({}).cells.front());
    if (sprite.painted().empty()) {
        return {std::move(sprite)};
    }
    // The joint is at the middle of the canvas, room pixels from each side. If trimming took 130
    // empty columns off the left and room is 160, the joint sits on pixel 30 of what is left.
    const int pivotX = room - sprite.x, pivotY = room - sprite.y;
    return {std::move(sprite), pivotX, pivotY};
}

void Hero::checkRules(const Cache& cache) const {
    const std::size_t sword = indexOf(bones, "sword");
    for (std::size_t look = 0; look < bones[sword].looks; ++look) {
        // One drawing per look serves all frames, because a suit bone keeps one picture and only
        // its joint moves.
        const Piece weapon = draw(sword, stance[sword], look, &cache);
        for (const Move& move : moves) {
            Declaration{move.scope}.forEachInside([&](const Declaration& rule) {
                if (rule.scope.tag() == "rule") {
                    checkRule(move, rule.scope, sword, weapon);
                }
            });
        }
    }
}

void Hero::checkRule(const Move& move, const Scope& rule, std::size_t bone, const Piece& weapon) const {
    // Turns drawing units into shown units: at density 2, 100 drawing units are 50 skeleton units
    // and 65 shown ones.
    const double shown = kShownScale / density;
    const std::string during = rule.text("during", "0-");
    double reach = -kFar, held = kFar, gap = kFar;
    for (int frame = 0; frame < move.length; ++frame) {
        if (!Time{1.0 * frame, 1.0 * move.length}.within(during)) {
            continue;
        }
        const Bounds bounds = boundsOf(weapon, move.frames[frame][bone].joint);
        // y runs down from the floor at 0, so the weapon counts only where its bounds overlap the
        // height of the body box. Its lead is measured from the rear edge of the box: with right
        // at 100, a box 40 wide and density 2, it is (100 + 40) * 0.65 = 91.
        const bool atBodyHeight = bounds.top < 0 && bounds.bottom > -box[3] * density;
        const double ahead = atBodyHeight ? (bounds.right + box[2] * density / 2) * shown : 0;
        reach = std::max(reach, ahead);
        held = std::min(held, ahead);
        // The lowest corner's height above the floor, negative once the weapon dips below it.
        gap = std::min(gap, -bounds.bottom * shown);
    }

    Variables facts = rule.variables;
    std::string known;
    for (const auto& [fact, value] : {std::pair<const char*, double>{"to", move.to},
                                      {"frames", move.length},
                                      {"repeats", move.repeats},
                                      {"reach", reach},
                                      {"held", held},
                                      {"gap", gap}}) {
        facts.set(fact, value);
        known += fmt::format(" {}={:.4g}", fact, value);
    }
    if (!holds(rule.text("check"), facts)) {
        throw BakeError(fmt::format("{} {} breaks the rule \"{}\" ({}):{}", name, move.name,
                                    rule.text("check"), rule.text("why"), known));
    }
}

} // namespace iron::bake
