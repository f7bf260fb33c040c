/*
 * Turns a drawing in the baker's shorthand into one plain SVG document. An element passes from the
 * outside in through inherited style, placement and filters to its content, which is a shape, a
 * group or plain SVG. The same walk serves three passes: painting, one-colour silhouettes for
 * contours, and bare geometry for clip paths. Output gathers in one string, which is set aside
 * while a referenced definition is drawn. Definitions pile up during the walk, so the document is
 * put together last.
 */
#include "bake/svg/expander.h"

#include "bake/svg/definitions.h"
#include "bake/svg/shapes.h"
#include "bake/svg/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace iron::bake {
namespace {

using Names = std::set<std::string_view>;

constexpr double kStrokeWidth = 2.2;
// Turns endless recursion into an error. Definitions that open one another may go a tenth as deep.
constexpr int kDeepestNesting = 200;

/// Elements that are drawn only where something refers to them, or never.
const Names kUndrawn = {"defs",   "pattern", "linearGradient", "radialGradient", "filter", "mask", "clipPath",
                        "marker", "symbol",  "color",          "rule",           "title",  "desc", "motion"};
/// Elements whose own attributes are instructions to the baker.
const Names kGroups = {"g", "u", "use", "symbol", "slot", "repeat", "each", "scatter", "swap", "label"};
// Left out of a group's plain attributes, but only on the elements in `kGroups`; on other elements
// "x" or "rotate" is ordinary SVG.
const Names kGroupAttributes = {"of",    "href", "xlink:href", "x",      "y",      "n",
                                "step",  "var",  "area",       "scale",  "rotate", "flip",
                                "every", "size", "edge",       "anchor", "weight"};
// Never passed on. `id` is among them, so a part drawn several times does not repeat its id.
const Names kShorthands = {"id",   "at",      "transform", "mirror", "contour", "blur",  "glow", "if",
                           "with", "default", "seed",      "show",   "delay",   "loop",  "span", "paint",
                           "flat", "line",    "light",     "cord",   "stage",   "motion"};
const Names kColourAttributes = {"fill", "stroke", "stop-color", "flood-color", "lighting-color"};
/// Plain SVG that is passed on as it is, besides the filter primitives ("fe...").
const Names kPlainElements = {"text", "tspan", "stop", "svg", "a"};

// The paint is finished SVG, a colour or a url, with its variables already resolved.
struct Stroke {
    double width = kStrokeWidth;
    std::string paint;
};

// `scale` is how much the transform enlarges lengths, for widths that must not grow with it.
struct Placement {
    std::string transform;
    double scale = 1;
};

/// What an element hands down to its children besides variables.
struct Style {
    enum class Pass {
        Paint,
        Contour, ///< Every solid shape in one colour, swollen.
        Clip,    ///< Bare geometry; a clip path may hold no groups.
    };
    Pass pass = Pass::Paint;
    // How far to swell and in which paint; used in the contour pass only. The width is in the
    // units of the current element.
    Stroke contour;
    // The transforms met on the way down in the clip pass, outermost first.
    std::string clipTransform;

    Stroke line;
    // How far the lit side of a painted shape is shifted. The default is to the right and up.
    double lightX = 4, lightY = -4;
    bool filled = false; ///< Whether any fill was named.
    // True at first because SVG fills a shape that names no fill.
    bool solidFill = true;
    bool stroked = false;
    double strokeWidth = kStrokeWidth;

    /// The innermost `<u>`, whose children a `<slot/>` stands for, and the style that it was met in.
    pugi::xml_node user;
    // Points to a style on the stack of the `use` call that is still drawing, so it must not be
    // kept beyond that. Following it leads from each `<u>` to the one around it.
    const Style* userStyle = nullptr;
    int depth = 0;
};

// Takes x, y, turn and one or two scales. {10, 20, 0, 2} gives "translate(10 20) scale(2 2)".
Placement placement(std::vector<double> at) {
    at.resize(std::max<std::size_t>(at.size(), 3), 0);
    Placement placed{fmt::format("translate({} {})", at[0], at[1])};
    if (at[2] != 0) {
        placed.transform += fmt::format(" rotate({})", at[2]);
    }
    if (at.size() > 3) {
        // librsvg gives up on a matrix that cannot be inverted.
        const auto nonZero = [](double scale) { return std::abs(scale) < 1e-3 ? 1e-3 : scale; };
        // With four numbers, `at.back()` is `at[3]`, so one scale serves both directions. Negative
        // scales flip and are kept.
        placed.transform += fmt::format(" scale({} {})", nonZero(at[3]), nonZero(at.back()));
        // The geometric mean stands for an uneven scale: 2 by 8 counts as 4.
        placed.scale = std::sqrt(std::abs(nonZero(at[3]) * nonZero(at.back())));
    }
    return placed;
}

// `at` is the outermost, then `transform`, then x and y, as SVG orders them for `<use>`.
Placement placementOf(const Scope& scope) {
    Placement placed = scope.has("at") ? placement(scope.numbers("at", 2, 5)) : Placement{};
    placed.transform += scope.text("transform");
    if ((scope.tag() == "u" || scope.tag() == "use" || scope.tag() == "label") &&
        (scope.has("x") || scope.has("y"))) {
        placed.transform += placement({scope.number("x", 0), scope.number("y", 0)}).transform;
    }
    return placed;
}

// Draws one document and is then spent: the output and the definitions are never cleared. The
// methods call each other recursively and append to `out_`, so the order of the calls is the order
// of painting.
class Expander {
public:
    explicit Expander(bool showBoxes) : showBoxes_(showBoxes) {}

    std::string document(const Scope& drawing, const Canvas& canvas) {
        Style style;
        // "ink" must resolve in every drawing, as it is the paint of lines unless another is
        // named.
        style.line.paint = paintOf("ink", drawing);
        inherit(drawing, style);
        children(drawing, style);
        // The format reads the definitions and the output only now, after the children have filled
        // both.
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" stroke-width="{}" )"
            R"(stroke-linejoin="round" stroke-linecap="round" font-family="LXGW WenKai" )"
            R"(font-weight="bold"><defs>{}</defs><g transform="{}">{}</g>{}</svg>)",
            canvas.width, canvas.height, kStrokeWidth, definitions_.text(), canvas.transform, out_,
            canvas.overlay);
    }

private:
    template <typename... Args>
    void write(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(out_), format, std::forward<Args>(args)...);
    }

    // Paints and references

    std::string paintOf(std::string_view written, const Scope& scope) {
        // Variables are followed first, as a gradient or a url may hide behind a name. What is
        // left is a colour and yields its base only.
        const std::string_view text = paintBehind(trim(written), scope);
        if (isGradient(text)) {
            return definitions_.gradient(text, scope);
        }
        if (text.starts_with("url(")) {
            return reference(text, scope);
        }
        return text == "none" || text.starts_with("rgb") ? std::string(text) : toneOf(text, scope).base.css();
    }

    /// "2 red": either half may be left off.
    Stroke strokeOf(std::string_view text, const Scope& scope, Stroke stroke) {
        // Words that read as numbers set the width, all others the paint. What is not mentioned
        // stays as passed in, so line="3" keeps the inherited paint.
        for (const std::string_view word : split(text)) {
            if (const std::optional<double> width = asNumber(word)) {
                stroke.width = *width;
            } else {
                stroke.paint = paintOf(word, scope);
            }
        }
        return stroke;
    }

    std::string reference(std::string_view url, const Scope& scope) {
        if (!url.starts_with("url(#") || !url.ends_with(')')) {
            throw BakeError(fmt::format("\"{}\" should be url(#id)", url));
        }
        // The id changes: the element is filed anew under an id of its own.
        return "url(#" + define(url.substr(5, url.size() - 6), scope) + ")";
    }

    /// Pulls a pattern, gradient, filter, mask or clip path in, as it looks under the user's variables.
    std::string define(std::string_view id, const Scope& user) {
        // Entered from the user's scope, so one pattern used under two colours becomes two
        // definitions, while equal results share one.
        const std::optional<Scope> scope = user.enter(user.part(id));
        if (!scope || ++openDefinitions_ > kDeepestNesting / 10) {
            throw BakeError(fmt::format("\"{}\" is hidden or refers to itself", id));
        }
        // Starts from a fresh style: lines and light of the place of use do not reach into a
        // definition.
        Style style{.pass = scope->tag() == "clipPath" ? Style::Pass::Clip : Style::Pass::Paint};
        style.line.paint = paintOf("ink", *scope);
        // Sets the unfinished output aside, so the definition is drawn into an empty string and
        // can be taken out whole. A definition inside this one does the same in turn and is filed
        // first.
        std::string outside = std::exchange(out_, "");
        scope->located([&] {
            // The tag's opening and the id are left to `add`, which must know the body before it
            // can choose the id.
            write("{}>", attributes(*scope, false));
            children(*scope, style);
            write("</{}>", scope->tag());
        });
        --openDefinitions_;
        return definitions_.add(scope->tag(), std::exchange(out_, std::move(outside)));
    }

    /// The element's plain SVG attributes, spelled out.
    std::string attributes(const Scope& scope, bool isShape, std::string_view except = "") {
        std::string text;
        const bool isGroup = kGroups.contains(scope.tag());
        for (const pugi::xml_attribute attribute : scope.node.attributes()) {
            const std::string_view name = attribute.name();
            // Skips what is handled elsewhere: shorthands, the measures already in a shape's
            // geometry, and instructions to groups. An `<each>` passes nothing on.
            if (name == except || kShorthands.contains(name) || (isShape && isGeometry(name)) ||
                (isGroup && kGroupAttributes.contains(name)) || scope.tag() == "each") {
                continue;
            }
            std::string value = scope.text(attribute.name());
            if (kColourAttributes.contains(name)) {
                value = paintOf(value, scope);
            } else if (value.starts_with("url(")) {
                value = reference(value, scope);
            } else if (name.ends_with("href") && value.starts_with('#')) {
                // An href to another element pulls that in as well, and is written without its old
                // prefix.
                text += fmt::format(" href=\"#{}\"", define(value.substr(1), scope));
                continue;
            }
            text += fmt::format(" {}=\"{}\"", name, escapeXml(value));
        }
        return text;
    }

    bool isSolid(std::string_view written, const Scope& scope) {
        const std::string_view text = paintBehind(written, scope);
        // A gradient or a url counts as solid unless an alpha is written in it, as in
        // "v(red,blue/.5)". "none" has alpha 0 and so is not solid.
        return text.ends_with(')') ? text.find('/') == text.npos : toneOf(text, scope).base.alpha >= 1;
    }

    // Runs once per element, on a copy of the parent's style, before anything is drawn. The
    // painting is done by attributes; most flags set here serve the silhouette, which must know
    // what would be visible.
    void inherit(const Scope& scope, Style& style) {
        if (scope.tag() == "each") {
            return;
        }
        if (scope.has("line")) {
            style.line = strokeOf(scope.text("line"), scope, style.line);
        }
        if (scope.has("light")) {
            const std::vector<double> light = scope.numbers("light", 1, 2);
            style.lightX = light[0];
            // A single number lights from the diagonal: 4 means 4 to the right and 4 up.
            style.lightY = light.size() > 1 ? light[1] : -light[0];
        }
        if (scope.has("fill")) {
            style.filled = true;
            style.solidFill = isSolid(scope.text("fill"), scope);
        }
        if (scope.has("stroke")) {
            // A translucent stroke does not count, so it does not widen a contour.
            style.stroked = isSolid(scope.text("stroke"), scope);
        }
        if (scope.has("stroke-width")) {
            style.strokeWidth = asNumber(scope.text("stroke-width")).value_or(style.strokeWidth);
        }
    }

    // What any element may ask for, from the outside in

    void children(const Scope& scope, const Style& style) {
        scope.forEachChild([&](const Scope& child) {
            // Definitions are skipped here and drawn when something refers to them.
            if (!kUndrawn.contains(child.tag())) {
                element(child, style);
            }
        });
    }

    // Takes the style by value, so that the depth and what the element sets reach its own subtree
    // only.
    void element(const Scope& scope, Style style) {
        if (++style.depth > kDeepestNesting) {
            throw BakeError("a part uses itself");
        }
        const bool isEach = scope.tag() == "each";
        const double opacity = isEach ? 1 : scope.number("opacity", 1);
        // Faint things cast no contour, and contour="none" takes an element out of its parents'
        // contours.
        const bool isFaint = opacity < 1 || scope.has("blur") || scope.text("contour") == "none";
        if (opacity <= 0 || (style.pass == Style::Pass::Contour && isFaint)) {
            return;
        }
        // After the early return, so nothing is resolved for an element that is not drawn.
        inherit(scope, style);
        const Placement placed = placementOf(scope);
        transformed(placed, style, [&](const Style& inner) { filtered(scope, inner); });
        if (scope.has("mirror")) {
            // mirror="x" means the axis at 0; otherwise the number is where the upright axis
            // stands.
            const double axis = scope.text("mirror") == "x" ? 0 : scope.number("mirror", 0);
            // Maps x to 2 * axis - x: with the axis at 50, a point at 30 lands on 70. The mirror
            // goes before the element's own transform, so the axis is measured in the parent's
            // coordinates. The element itself has been drawn already, and this adds its twin.
            transformed({fmt::format("matrix(-1 0 0 1 {} 0) {}", 2 * axis, placed.transform), placed.scale},
                        style, [&](const Style& inner) { filtered(scope, inner); });
        }
    }

    void transformed(const Placement& placed, const Style& style,
                     const std::function<void(const Style&)>& draw) {
        // Saves a group that would do nothing.
        if (placed.transform.empty()) {
            return draw(style);
        }
        Style inner = style;
        // The scale will enlarge strokes as well. A contour of 3 inside a scale of 2 is written as
        // 1.5 and still looks 3 wide.
        inner.contour.width /= placed.scale;
        if (style.pass == Style::Pass::Clip) {
            // No group may be written here, so the shapes below carry the whole transform
            // themselves.
            inner.clipTransform += placed.transform;
            return draw(inner);
        }
        write("<g transform=\"{}\">", escapeXml(placed.transform));
        draw(inner);
        out_ += "</g>";
    }

    // Filters are for painting only; silhouettes and clip paths need bare shapes. The blur is the
    // outer group, so it softens the glow too.
    void filtered(const Scope& scope, const Style& style) {
        int groups = 0;
        const auto open = [&](const std::string& filter) {
            write("<g filter=\"{}\">", filter);
            ++groups;
        };
        if (style.pass == Style::Pass::Paint && scope.number("blur", 0) > 0) {
            open(definitions_.blur(scope.number("blur", 0)));
        }
        if (style.pass == Style::Pass::Paint && scope.has("glow")) {
            // Kept in a variable because `words` are views into it.
            const std::string glow = scope.text("glow");
            const std::vector<std::string_view> words = split(glow);
            if (words.empty() || !asNumber(words[0])) {
                throw BakeError("glow needs a radius");
            }
            // A radius of 0 turns the glow off.
            if (const double radius = *asNumber(words[0]); radius > 0) {
                open(definitions_.glow(radius, toneOf(words.size() > 1 ? words[1] : "white", scope).base));
            }
        }
        content(scope, style);
        while (groups-- > 0) {
            out_ += "</g>";
        }
    }

    // Tells shapes, groups and plain SVG apart. For the first two it wraps the content in the
    // element's attributes and slips a contour beneath it.
    void content(const Scope& scope, const Style& style) {
        const std::optional<std::string> geometry = shapeGeometry(scope);
        if (!geometry && !kGroups.contains(scope.tag())) {
            return plain(scope, style);
        }
        if (scope.tag() == "box") {
            return box(scope, *geometry, style);
        }
        const auto draw = [&](const Style& pass) {
            geometry ? shape(scope, *geometry, pass) : group(scope, pass);
        };
        std::string inherited;
        // A bare shape writes its own attributes. For anything else they go on a surrounding
        // group, and its parts inherit fill, opacity and the like from there.
        if (style.pass == Style::Pass::Paint && !(geometry && isBare(scope))) {
            inherited = attributes(scope, geometry.has_value());
        } else if (style.pass == Style::Pass::Contour && scope.has("clip-path")) {
            // Colours do not matter to a silhouette, but a clip does: without it the contour would
            // surround what is cut away.
            inherited = fmt::format(" clip-path=\"{}\"", reference(scope.text("clip-path"), scope));
        }
        if (!inherited.empty()) {
            write("<g{}>", inherited);
        }
        // Only the painting pass starts a contour, so the contours of parts inside do not start
        // again within it.
        if (style.pass == Style::Pass::Paint && scope.has("contour") && scope.text("contour") != "none") {
            Style swollen = style;
            swollen.pass = Style::Pass::Contour;
            // Without a width the contour is 0 and ends exactly at the shape's edge.
            swollen.contour = strokeOf(scope.text("contour"), scope, {0, paintOf("ink", scope)});
            draw(swollen);
        }
        // After the contour, so the picture covers all but its rim.
        draw(style);
        if (!inherited.empty()) {
            out_ += "</g>";
        }
    }

    // Shapes

    /// A shape that is a single element in plain SVG too.
    static bool isBare(const Scope& scope) {
        // A fill together with an outline rules it out: half of the outline lies over the fill,
        // and splitting the opacity between them would let the fill show through.
        return !scope.has("paint") && !scope.has("flat") && !scope.has("cord") && !scope.has("contour") &&
               !scope.node.first_child() &&
               !(scope.has("fill") && (scope.has("line") || scope.has("stroke")));
    }

    void stroke(const std::string& geometry, const Stroke& line) {
        if (line.width > 0) {
            write(R"({} fill="none" stroke="{}" stroke-width="{:.3g}"/>)", geometry, line.paint, line.width);
        }
    }

    void shape(const Scope& scope, const std::string& geometry, const Style& style) {
        if (style.pass == Style::Pass::Clip) {
            // "scale(1)" changes nothing, but keeps the attribute valid when no transform was
            // collected.
            return write(R"({} clip-rule="{}" transform="scale(1) {}"/>)", geometry,
                         scope.text("clip-rule", scope.text("fill-rule", "nonzero")), style.clipTransform);
        }
        if (style.pass == Style::Pass::Contour) {
            // Children are left out, as they are clipped to the shape and cannot reach beyond it.
            return silhouette(scope, geometry, style);
        }
        if (isBare(scope)) {
            return bareShape(scope, geometry, style);
        }
        const bool outlined = scope.has("paint") || scope.has("flat") || scope.has("line");
        std::string lit;
        if (scope.has("paint")) {
            const auto [base, shade] = baseAndShade(scope);
            // The whole shape takes the shade first. The base goes over it shifted by the light,
            // so with the default the shade stays visible along the left and lower edges.
            write(R"({} fill="{}" stroke="none"/>)", geometry, shade);
            lit = fmt::format(R"~({} fill="{}" stroke="none" transform="translate({} {})"/>)~", geometry,
                              base, style.lightX, style.lightY);
        } else if (scope.has("flat")) {
            write(R"({} fill="{}" stroke="none"/>)", geometry, paintOf(scope.text("flat"), scope));
        } else if (scope.has("fill") || (!outlined && !scope.has("cord"))) {
            // Carries no fill of its own; it comes from the surrounding group. A shape with only a
            // line or a cord is not filled at all.
            write("{}/>", geometry);
        }
        if (!lit.empty() || scope.node.first_child()) {
            const bool evenOdd = scope.text("fill-rule") == "evenodd";
            // Keeps the shifted base and the children within the shape. The clip needs the shape's
            // own fill rule, or holes would be painted over.
            write(R"(<g clip-path="{}" stroke="none">{})",
                  definitions_.clipPath(evenOdd ? geometry + R"( clip-rule="evenodd")" : geometry), lit);
            children(scope, style);
            out_ += "</g>";
        }
        if (scope.has("cord")) {
            const Stroke cord = strokeOf(scope.text("cord"), scope, style.line);
            // Two strokes on one path: a wide one in the line's paint, then the cord on top. A
            // cord of 6 with the default line is 6 + 2.2 * 1.4 = 9.08 wide, which leaves an edge
            // of 1.54 on each side.
            stroke(geometry, {cord.width + cordEdges(style), style.line.paint});
            stroke(geometry, cord);
        } else if (outlined) {
            // Last, so the outline covers the cut edges of the children.
            stroke(geometry, style.line);
        }
    }

    /// Half of a shape's outline lies outside it; a cord's edges are a little stronger than that.
    static double cordEdges(const Style& style) { return style.line.width * 1.4; }

    void bareShape(const Scope& scope, const std::string& geometry, const Style& style) {
        write("{}{}", geometry, attributes(scope, true, "opacity"));
        // A stroke or a width written out takes precedence over `line`. No fill can be lost here,
        // since a shape with both a fill and a line is not bare.
        if (scope.has("line") && !scope.has("stroke") && !scope.has("stroke-width")) {
            write(R"( fill="none" stroke="{}" stroke-width="{}")", style.line.paint, style.line.width);
        }
        // The same look as `opacity`, without a pass over the whole picture.
        for (const char* side : {"fill-opacity", "stroke-opacity"}) {
            if (scope.has("opacity") && !scope.has(side)) {
                write(R"( {}="{}")", side, scope.number("opacity", 1));
            }
        }
        out_ += "/>";
    }

    std::pair<std::string, std::string> baseAndShade(const Scope& scope) {
        const std::string written = scope.text("paint");
        const std::vector<std::string_view> words = split(written);
        // Two words name base and shade outright.
        if (words.size() > 1) {
            return {paintOf(words[0], scope), paintOf(words[1], scope)};
        }
        const std::string_view paint = paintBehind(written, scope);
        if (isGradient(paint)) {
            // The shade is taken from the last stop: "v(red,blue@.7)" is shaded with the shade of
            // blue. The offset is cut off, as it is no part of the colour.
            const std::string_view last = split(paint.substr(2, paint.size() - 3)).back();
            return {paintOf(paint, scope), toneOf(last.substr(0, last.find('@')), scope).shade.css()};
        }
        if (paint.ends_with(')')) {
            // No shade can be derived from a url or the like, so both layers get the same paint.
            return {paintOf(paint, scope), paintOf(paint, scope)};
        }
        const Tone tone = toneOf(paint, scope);
        return {tone.base.css(), tone.shade.css()};
    }

    // One element stands for all the layers of a shape, so its stroke must be as wide as the
    // widest of them.
    void silhouette(const Scope& scope, const std::string& geometry, const Style& style) {
        const bool painted = scope.has("paint") || scope.has("flat");
        const bool lineOnly = (scope.has("line") || scope.has("cord")) && !scope.has("fill");
        // A shape drawn as a line only swells along that line and is not filled in between.
        const bool filled = painted || (style.solidFill && !lineOnly);
        double width = style.stroked ? style.strokeWidth : 0;
        if (scope.has("cord")) {
            // Later cases replace the width from the stroke. A translucent line, recognised by its
            // "rgba", adds nothing.
            width = strokeOf(scope.text("cord"), scope, style.line).width + cordEdges(style);
        } else if (painted || (scope.has("line") && !style.line.paint.starts_with("rgba"))) {
            width = style.line.width;
        }
        if (filled || width > 0) {
            // Twice the contour, as half of a stroke falls inside. A line of 2.2 with a contour of
            // 3 gives 8.2, which reaches 4.1 out: 1.1 for the line and 3 for the contour.
            write(R"({} fill="{}" fill-rule="{}" stroke="{}" stroke-width="{:.3g}"/>)", geometry,
                  filled ? style.contour.paint : "none", scope.text("fill-rule", "nonzero"),
                  style.contour.paint, width + 2 * style.contour.width);
        }
    }

    void box(const Scope& scope, const std::string& geometry, const Style& style) {
        // A box marks an area and is visible only on request. It never joins a contour or a clip.
        if (showBoxes_ && style.pass == Style::Pass::Paint) {
            stroke(geometry, {1.5, paintOf(scope.text("stroke", "#f0f"), scope)});
        }
    }

    // Text and other plain SVG

    void plain(const Scope& scope, const Style& style) {
        // An unknown name is an error rather than passed on, so a misspelt element does not vanish
        // unnoticed.
        if (!kPlainElements.contains(scope.tag()) && !scope.tag().starts_with("fe")) {
            throw BakeError(fmt::format("no element <{}> can be drawn", scope.tag()));
        }
        if (style.pass == Style::Pass::Contour) {
            // Plain text gets no contour; a label does.
            return;
        }
        write("<{}{}>", scope.tag(), attributes(scope, false));
        mixedContent(scope, style);
        write("</{}>", scope.tag());
    }

    void mixedContent(const Scope& scope, const Style& style) {
        for (const pugi::xml_node child : scope.node.children()) {
            if (child.type() != pugi::node_element) {
                // Variables work in text too. The value is escaped after they are put in, so they
                // cannot break the markup.
                out_ += escapeXml(substitute(child.value(), scope.variables, scope.dice));
            } else if (const std::optional<Scope> inner = scope.enter(child)) {
                inner->located([&] { element(*inner, style); });
            }
        }
    }

    void label(const Scope& scope, const Style& style) {
        const double size = scope.number("size", 24);
        // Every layer writes the whole text again, children included, so all of them line up.
        const auto layer = [&](const std::string& paint) {
            write(R"(<text font-size="{}" text-anchor="{}" {}>)", size, scope.text("anchor", "middle"),
                  paint);
            mixedContent(scope, style);
            out_ += "</text>";
        };
        const auto edgeLayer = [&](const Stroke& edge) {
            // Fill and stroke share the paint, which makes the letters fatter by half the width on
            // each side.
            layer(fmt::format(R"(fill="{0}" stroke="{0}" stroke-width="{1}")", edge.paint, edge.width));
        };
        std::vector<Stroke> edges;
        const std::string written = scope.text("edge", "ink");
        for (const std::string_view edge : split(written, ",")) {
            // Without a width an edge is a fifth of the size: 4.8 at the default of 24.
            edges.push_back(strokeOf(edge, scope, {size / 5, paintOf("ink", scope)}));
        }
        // Lets edge="0" switch the edge off.
        std::erase_if(edges, [](const Stroke& edge) { return edge.width <= 0; });
        // The widest goes first, so every narrower one lies on top: "4 red, 8 black" draws black,
        // then red.
        std::ranges::stable_sort(edges, std::greater(), &Stroke::width);
        if (style.pass == Style::Pass::Contour) {
            // The widest edge decides the silhouette; the others lie within it.
            return edgeLayer(
                {(edges.empty() ? 0 : edges[0].width) + 2 * style.contour.width, style.contour.paint});
        }
        if (style.pass == Style::Pass::Paint) {
            std::ranges::for_each(edges, edgeLayer);
        }
        // A fill named further up applies by inheritance, so the text is written without a paint
        // of its own.
        if (style.filled && !scope.has("fill")) {
            return layer("");
        }
        // The font is thin beside the pictures' heavy lines.
        edgeLayer({scope.number("weight", size * 0.03), paintOf(scope.text("fill", "white"), scope)});
    }

    // Groups

    void group(const Scope& scope, const Style& style) {
        const std::string_view tag = scope.tag();
        if (tag == "u" || tag == "use") {
            use(scope, style);
        } else if (tag == "slot") {
            slot(scope, style);
        } else if (tag == "repeat" || tag == "each") {
            repeat(scope, style);
        } else if (tag == "scatter") {
            scatter(scope, style);
        } else if (tag == "swap") {
            // With every="3", frame 7 gives 2, the third child. The number may exceed the count of
            // children, as `oneChild` goes round. An interval below 1 counts as 1.
            const double turn = std::floor(scope.time.frame / std::max(1.0, scope.number("every", 1)));
            oneChild(scope, static_cast<std::size_t>(std::max(0.0, turn)), style);
        } else if (tag == "label") {
            label(scope, style);
        } else {
            children(scope, style);
        }
    }

    void use(const Scope& scope, const Style& style) {
        std::string id = scope.text("of", scope.text("href", scope.text("xlink:href")));
        // Removes one character if there is a leading "#", otherwise none.
        id.erase(0, id.starts_with('#'));
        // Lets a variable leave a part out.
        if (id == "none") {
            return;
        }
        if (const std::optional<Scope> part = scope.enter(scope.part(id))) {
            Style inner = style;
            inner.user = scope.node;
            // The address stays valid because the part is drawn to its end before this call
            // returns.
            inner.userStyle = &style;
            part->located([&] { element(*part, inner); });
        }
    }

    void slot(Scope scope, Style style) {
        if (style.userStyle) {
            // Draws the children of the `<u>` in place of the slot, with the variables known at
            // the slot. The pair of user and style moves one level out, so a slot among those
            // children means the next `<u>` around. The node must be exchanged before the pointer
            // moves on.
            scope.node = std::exchange(style.user, style.userStyle->user);
            style.userStyle = style.userStyle->userStyle;
            children(scope, style);
        }
    }

    // Serves `<each>` too, whose rounds differ only in their scopes.
    void repeat(const Scope& scope, const Style& style) {
        const bool steps = scope.tag() == "repeat" && scope.has("step");
        const std::vector<double> step = steps ? scope.numbers("step", 2, 3) : std::vector<double>();
        // The first round stands at the origin. With step="10 0 15" the third is moved by 20 and
        // turned by 30.
        std::vector<double> at(step.size(), 0);
        for (const Scope& round : scope.rounds()) {
            transformed(steps ? placement(at) : Placement{}, style,
                        [&](const Style& inner) { children(round, inner); });
            std::ranges::transform(at, step, at.begin(), std::plus());
        }
    }

    void scatter(const Scope& scope, const Style& style) {
        // One number or two: a single one is both front and back, and so a fixed value.
        const auto range = [&](const char* name, double fallback) {
            return scope.has(name) ? scope.numbers(name, 1, 2) : std::vector{fallback};
        };
        const std::vector<double> area = scope.numbers("area", 4, 4);
        const std::vector<double> scales = range("scale", 1);
        const std::vector<double> turns = range("rotate", 0);
        struct Spot {
            std::vector<double> at;
            std::size_t child;
            const Scope* round;
        };
        std::vector<Spot> spots;
        // The spots point into this list, so it must outlive them and stay unchanged.
        const std::vector<Scope> rounds = scope.rounds();
        for (const Scope& round : rounds) {
            Dice dice = round.dice;
            // Each spot gets its own slice of the width, which avoids clumps. With four spots on a
            // width of 100, the third lands between 50 and 75.
            const double x = area[0] + area[2] * (spots.size() + dice.between(0, 1)) / rounds.size();
            const double y = area[1] + dice.between(0, area[3]);
            const double turn = dice.between(turns.front(), turns.back());
            const double scale = dice.between(scales.front(), scales.back());
            // The dice are thrown before `flip` is looked at, so setting it does not change which
            // child is chosen next.
            const bool flipped = dice.between(0, 1) < 0.5 && scope.number("flip", 0) != 0;
            // The sideways scale alone carries the flip; the last number keeps the spot upright.
            spots.push_back({{x, y, turn, flipped ? -scale : scale, scale},
                             static_cast<std::size_t>(dice.between(0, 1e6)),
                             &round});
        }
        // Spots further down are drawn later and so overlap those behind them.
        std::ranges::stable_sort(spots, {}, [](const Spot& spot) { return spot.at[1]; });
        for (const Spot& spot : spots) {
            transformed(placement(spot.at), style,
                        [&](const Style& inner) { oneChild(*spot.round, spot.child, inner); });
        }
    }

    /// Draws the child of that number, counting round and round.
    void oneChild(const Scope& scope, std::size_t number, const Style& style) {
        const std::vector<pugi::xml_node> all(scope.node.begin(), scope.node.end());
        // Also guards the remainder below against a division by zero.
        if (all.empty()) {
            return;
        }
        // A child that cannot be entered draws nothing; its neighbour does not take its place.
        if (const std::optional<Scope> child = scope.enter(all[number % all.size()])) {
            child->located([&] { element(*child, style); });
        }
    }

    bool showBoxes_;
    Definitions definitions_;
    int openDefinitions_ = 0;
    // What is being drawn now: the document, or a definition while one is open.
    std::string out_;
};

} // namespace

// A new expander each time, so ids start over and definitions stay with their own document.
std::string expand(const Scope& drawing, const Canvas& canvas) {
    return Expander(canvas.showBoxes).document(drawing, canvas);
}

} // namespace iron::bake
