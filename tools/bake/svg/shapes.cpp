/*
 * Translates the short shape elements, and plain SVG shapes with keys or expressions, into the
 * opening of an SVG tag. shapeGeometry() picks the form by tag name; slivers, stars and trails are
 * first built as path data. The tag is left open, so the caller can add other attributes, with
 * isGeometry() telling which are already used up.
 */
#include "bake/svg/shapes.h"

#include "bake/svg/motion.h"
#include "bake/svg/text.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <set>

namespace iron::bake {
namespace {

const std::set<std::string_view> kPlainShapes = {"path", "rect",    "circle",  "ellipse",
                                                 "line", "polygon", "polyline"};
const std::set<std::string_view> kPlainGeometry = {"d",  "x",  "y",  "width", "height", "r",  "rx",    "ry",
                                                   "cx", "cy", "x1", "y1",    "x2",     "y2", "points"};

// Each sliver is a start, an end, a bend and a width, drawn as one curve out and another back.
std::string slivers(const Scope& scope) {
    constexpr std::size_t kEach = 6;
    const std::vector<double> n = scope.numbers("d", kEach, SIZE_MAX);
    if (n.size() % kEach != 0) {
        throw BakeError("every sliver needs six numbers");
    }
    std::string path;
    for (std::size_t i = 0; i < n.size(); i += kEach) {
        const double x1 = n[i], y1 = n[i + 1], x2 = n[i + 2], y2 = n[i + 3], bend = n[i + 4],
                     width = n[i + 5];
        // The lower bound avoids a division by zero when both ends coincide.
        const double length = std::max(1e-6, std::hypot(x2 - x1, y2 - y1));
        // A quadratic curve goes half the way to its control point.
        const auto control = [&](double offset) {
            return fmt::format("{:.2f},{:.2f}", (x1 + x2) / 2 + (y2 - y1) / length * offset,
                               (y1 + y2) / 2 - (x2 - x1) / length * offset);
        };
        path += fmt::format("M{0},{1}Q{2} {3},{4}Q{5} {0},{1}Z", x1, y1, control(2 * bend + width), x2, y2,
                            control(2 * bend - width));
    }
    return path;
}

std::string star(const Scope& scope) {
    const std::vector<double> n = scope.numbers("c", 5, 5);
    // Each point of the star has an outer and an inner corner, so the count is doubled. The limits
    // keep the outline closed around an area and the path finite.
    const int corners = 2 * static_cast<int>(std::clamp(n[4], 2.0, 1000.0));
    std::string path;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        // The two radii take turns, clockwise from the top. "50 50 40 20 5" makes 10 corners 36
        // degrees apart, from 50,10 to 61.76,33.82 and on.
        const double radius = n[2 + i % 2];
        path += fmt::format("{}{:.2f},{:.2f}", i == 0 ? 'M' : 'L', n[0] + radius * std::sin(angle),
                            n[1] - radius * std::cos(angle));
    }
    return path + 'Z';
}

/// The crescent that a moving edge has swept in the last few frames, thinning towards its old end.
std::string trail(const Scope& scope) {
    constexpr int kSteps = 36;
    const double length = scope.number("over", 2);
    std::string outer, inner;
    for (int step = 0; step <= kSteps; ++step) {
        const double age = static_cast<double>(step) / kSteps;
        // Each sample starts from the unmoved scope, so no pose leaks into the next. With `over`
        // at 2, frame 5 is sampled back to frame 3; times before the start are held at frame 0.
        Scope then = scope;
        then.setTime({std::max(0.0, scope.time.frame - age * length), scope.time.frames});
        applyMotion(scope.text("motion"), then);
        const std::vector<double> edge = then.numbers("edge", 4, 4);
        outer += fmt::format("{}{:.1f},{:.1f}", step == 0 ? 'M' : 'L', edge[2], edge[3]);
        // Inserting in front reverses this side, so the outline runs back from the old end to the
        // present. The inner point nears the outer one with age and meets it at age 1, which
        // closes the crescent to a tip.
        inner.insert(0, fmt::format("L{:.1f},{:.1f}", std::lerp(edge[0], edge[2], age),
                                    std::lerp(edge[1], edge[3], age)));
    }
    return outer + inner + 'Z';
}

} // namespace

std::optional<std::string> shapeGeometry(const Scope& scope) {
    const std::string_view tag = scope.tag();
    if (tag == "p" || tag == "s" || tag == "star") {
        return fmt::format("<path d=\"{}\"", tag == "p"   ? escapeXml(scope.text("d"))
                                             : tag == "s" ? slivers(scope)
                                                          : star(scope));
    }
    if (tag == "trail") {
        return fmt::format("<path d=\"{}\"", trail(scope));
    }
    if (tag == "e") {
        const std::vector<double> n = scope.numbers("c", 3, 4);
        // With three numbers back() is the third, which makes a circle; a fourth is the vertical
        // radius. Sizes are held at zero or more, since an overshooting easing can take them
        // below.
        return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}")", n[0], n[1], std::max(0.0, n[2]),
                           std::max(0.0, n.back()));
    }
    if (tag == "r" || tag == "box") {
        const std::vector<double> n = scope.numbers("b", 4, 5);
        return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}")", n[0], n[1],
                           std::max(0.0, n[2]), std::max(0.0, n[3]), n.size() > 4 ? std::max(0.0, n[4]) : 0);
    }
    if (!kPlainShapes.contains(tag)) {
        return std::nullopt;
    }
    std::string start = fmt::format("<{}", tag);
    for (const pugi::xml_attribute attribute : scope.node.attributes()) {
        if (kPlainGeometry.contains(attribute.name())) {
            // Works out each value in the scope and escapes it, as the result goes into a quoted
            // attribute. Other attributes are left to the caller.
            start += fmt::format(" {}=\"{}\"", attribute.name(), escapeXml(scope.text(attribute.name())));
        }
    }
    return start;
}

bool isGeometry(std::string_view attribute) {
    return attribute == "c" || attribute == "b" || attribute == "edge" || attribute == "over" ||
           kPlainGeometry.contains(attribute);
}

} // namespace iron::bake
