/*
 * Bakes one clip of a foe into an atlas, placed by the foe's body box. The constructor sizes a
 * canvas around the feet, taken as the middle of the box's bottom edge, and mirrors the drawing
 * about them. Baking draws the frames, checks that the paint stays off the canvas edges and that a
 * blow is painted about as far as it hurts, and then moves the sprites into a common frame.
 * Coordinates change on the way: foe units, canvas units counted from left_ and top_, then pixels.
 */
#include "bake/figure.h"

#include "bake/atlas.h"

#include <fmt/format.h>

#include <cmath>

namespace iron::bake {
namespace {

/// A blow may hurt this much beyond what is painted, as a share of its reach.
constexpr double kReachTolerance = 0.15;

Area areaOf(const Scope& scope, const char* attribute) {
    const std::vector<double> n = scope.numbers(attribute, 4, 4);
    return {n[0], n[1], n[2], n[3]};
}

} // namespace

Move::Move(const Declaration& figure, const Declaration& move)
    : scope_(move.scope), body_(areaOf(figure.scope, "body")),
      drawing_(move.scope, figure.scope.text("name") + move.scope.text("name"), 0, 0, move.density) {
    const double feetX = body_.x + body_.width / 2;
    const double feetY = body_.y + body_.height;
    const double size = body_.height + 40;
    std::vector<double> room = {2 * size, 1.9 * size, 1.6 * size, 0.5 * size}; // ahead, above, behind, below
    drawing_.guides = {body_};
    if (scope_.has("attack")) {
        attack_ = areaOf(scope_, "attack");
        drawing_.guides.push_back(*attack_);
        // The clip is baked facing left, so ahead means a smaller x. With body 0 0 60 100 the feet
        // are at 30,100 and size is 140; an attack box at x -200 asks for 30 + 200 + 140 = 370
        // units ahead instead of 280.
        room[0] = std::max(room[0], feetX - attack_->x + size);
    }
    if (scope_.has("room")) {
        room = scope_.numbers("room", 4, 4);
    }
    // On whole pixels, so that no clip is blurred or stands half a pixel beside another.
    const auto snapped = [&](double units) { return toPixels(units, move.density) / move.density; };
    left_ = snapped(feetX - room[0]);
    top_ = snapped(feetY - room[1]);
    for (Area& guide : drawing_.guides) {
        guide.x -= left_;
        guide.y -= top_;
    }
    drawing_.width = room[0] + room[2];
    drawing_.height = room[1] + room[3];
    drawing_.originX = feetX - left_;
    drawing_.originY = feetY - top_;
    drawing_.mirrored = true;
    drawing_.readTiming();
    if (scope_.has("play")) {
        drawing_.scope.variables.set("play", scope_.text("play"));
    }
    if (!scope_.node.first_child()) {
        drawing_.scope.node = scope_.part("puppet");
    }
}

void Move::check(const PixelRect& painted) const {
    const auto fail = [&](const std::string& why) {
        throw BakeError(fmt::format("{}: {}: {}", scope_.source->path, drawing_.name, why));
    };
    const auto pixels = [&](double units) { return toPixels(units, drawing_.density); };
    if (drawing_.frames < scope_.number("needs", 0)) {
        fail(fmt::format("has {} frames and needs {}", drawing_.frames, scope_.text("needs")));
    }
    // Paint on an outermost pixel counts as cut off. An empty rectangle at 0,0 fails the first
    // test and is reported as blank.
    const std::pair<bool, const char*> sides[] = {{painted.x == 0, "ahead"},
                                                  {painted.y == 0, "above"},
                                                  {painted.right() == pixels(drawing_.width), "behind"},
                                                  {painted.bottom() == pixels(drawing_.height), "below"}};
    for (const auto& [touched, side] : sides) {
        if (touched) {
            fail(painted.empty() ? "is blank" : fmt::format("is cut off {}: give it more room", side));
        }
    }
    if (attack_) {
        const double reach = body_.x + body_.width / 2 - attack_->x;
        const double paintedReach = drawing_.originX - painted.x / drawing_.density;
        // A box that reaches 200 ahead of the feet needs paint at least 170 ahead.
        if (paintedReach < reach * (1 - kReachTolerance)) {
            fail(fmt::format("reaches {:.0f} ahead, but its attack box {:.0f}", paintedReach, reach));
        }
    }
}

Outputs Move::bake(const std::string& stem, const Cache& cache) const {
    std::vector<Sprite> sprites = drawing_.bake(cache);
    PixelRect frame = paintedBounds(sprites);
    // Must see the painted bounds, before an offset replaces the frame.
    check(frame);
    const double density = drawing_.density;
    if (scope_.has("offset")) {
        const std::vector<double> offset = scope_.numbers("offset", 2, 2);
        const int x = toPixels(offset[0] - left_, density);
        const int y = toPixels(offset[1] - top_, density);
        // The frame stays as small as the body: a foe's width decides where it appears.
        frame = {x, y, std::max(1, toPixels(body_.x + body_.width - offset[0], density)),
                 std::max(1, toPixels(body_.y + body_.height - offset[1], density))};
    }
    std::vector<std::string> names;
    for (Sprite& sprite : sprites) {
        names.push_back(fmt::format("body{:04}", names.size()));
        // Places become relative to the frame, and may be negative or run past it where an offset
        // made it smaller than the paint.
        sprite = {std::move(sprite.bitmap), sprite.x - frame.x, sprite.y - frame.y, frame.width,
                  frame.height};
    }
    // Adding left_ and top_ turns the frame's corner back into foe coordinates. `enlarged` changes
    // only the density handed on, not the pixels.
    return atlasFiles(stem, density * scope_.number("enlarged", 1), names, sprites, left_ + frame.x / density,
                      top_ + frame.y / density);
}

} // namespace iron::bake
