/*
 * Turns the elements of an art source into trimmed pixel sprites. A Declaration walks the element
 * tree and hands density and folders down; a Drawing built from one writes an SVG text for a
 * frame, and baking, digests and contact sheets all go through that text. Baking uses it as the
 * cache key, so frames with the same text share one entry. The baked frames are then measured
 * together against the source's rules. Sizes stay in source units until toPixels rounds them.
 */
#include "bake/drawing.h"

#include "bake/parallel.h"
#include "bake/svg/expander.h"
#include "bake/svg/text.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>

namespace iron::bake {
namespace {

constexpr double kMostFrames = 1000;

Declaration declare(const Scope& scope, Declaration outer) {
    outer.scope = scope;
    // An `each` passes the outer density on even if it has an attribute of that name. Folders
    // given here replace the inherited ones rather than add to them.
    if (scope.tag() != "each") {
        outer.density = scope.number("density", outer.density);
    }
    if (scope.has("folders")) {
        outer.folders.clear();
        const std::string folders = scope.text("folders");
        std::ranges::transform(split(folders), std::back_inserter(outer.folders), outputFolder);
    }
    return outer;
}

/// A sprite as the cache keeps it: its place as the name, its pixels deflated.
Output shelve(const Sprite& sprite) {
    const uLong size = sprite.bitmap.pixels.size() * sizeof(std::uint32_t);
    uLongf packedSize = compressBound(size);
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(sprite.bitmap.pixels.data()), size, Z_BEST_SPEED);
    packed.resize(packedSize);
    return {fmt::format("{} {} {} {}", sprite.x, sprite.y, sprite.bitmap.width, sprite.bitmap.height),
            packed};
}

Sprite unshelve(const Output& stored, int fullWidth, int fullHeight) {
    // The place is "x y width height", as shelve wrote it. The full size isn't stored, so the
    // caller must give the one that the picture was drawn at.
    const std::vector<double> place = numbers(stored.path);
    const auto at = [&](std::size_t index) { return static_cast<int>(place.at(index)); };
    Sprite sprite{Bitmap(at(2), at(3)), at(0), at(1), fullWidth, fullHeight};
    uLongf size = sprite.bitmap.pixels.size() * sizeof(std::uint32_t);
    if (size > 0 &&
        uncompress(reinterpret_cast<Bytef*>(sprite.bitmap.pixels.data()), &size,
                   reinterpret_cast<const Bytef*>(stored.bytes.data()), stored.bytes.size()) != Z_OK) {
        throw BakeError("the bake cache is damaged; delete it");
    }
    return sprite;
}

std::string attributesOf(pugi::xml_node node) {
    std::string text;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        text += fmt::format("{}={};", attribute.name(), attribute.value());
    }
    return text;
}

} // namespace

int toPixels(double units, double density) {
    // The clamp keeps the result within int. Halves round away from zero: 2.5 units at density 1
    // are 3 pixels, and -2.5 are -3.
    return static_cast<int>(std::lround(std::clamp(units * density, -1e6, 1e6)));
}

PixelRect paintedBounds(const std::vector<Sprite>& sprites) {
    PixelRect painted;
    for (const Sprite& sprite : sprites) {
        painted = painted.united(sprite.painted());
    }
    return painted;
}

std::string outputFolder(std::string_view folder) {
    const bool embedded = folder == "embedded" || folder.starts_with("embedded/");
    return fmt::format("{}{}", embedded ? "" : "assets/newtexture/", folder);
}

Declaration rootOf(const Library& library, const Source& source) {
    Scope file{.library = &library, .source = &source};
    file.setTime({});
    const Scope root = file.enter(source.document.document_element()).value_or(file);
    return declare(root, {.folders = {outputFolder(source.folder)}});
}

void Declaration::forEachInside(const std::function<void(const Declaration&)>& visit) const {
    for (const pugi::xml_node child : scope.node.children()) {
        // A part means nothing until it is used: its variables may not even be set here.
        if (child.type() != pugi::node_element || (child.attribute("id") && !child.attribute("name"))) {
            continue;
        }
        // The number comes from a fresh Dice forked by the child's name, so the child's place
        // among its siblings has no part in it.
        const std::optional<Scope> entered =
            scope.enter(child, Dice().fork(child.attribute("name").value()).between(0, 1e9));
        if (!entered) {
            continue;
        }
        entered->located([&] {
            Declaration inner = declare(*entered, *this);
            if (entered->tag() == "repeat" || entered->tag() == "each") {
                for (const Scope& round : entered->rounds()) {
                    inner.scope = round;
                    inner.forEachInside(visit);
                }
            } else if (entered->tag() == "g") {
                inner.forEachInside(visit);
            } else if (entered->tag() == "u") {
                // Density and folders are those of the `u`; such attributes on the part itself
                // aren't read here. A part that isn't entered leaves an empty scope, which has no
                // children to visit.
                inner.scope = entered->enter(entered->part(entered->text("of"))).value_or(Scope());
                inner.forEachInside(visit);
            } else {
                visit(inner);
            }
        });
    }
}

// The parameter `scope` has been moved from by the time the attributes are read, hence
// `this->scope`. That member must stay declared before `declared`, since members are set in the
// order of their declaration.
Drawing::Drawing(Scope scope, std::string name, double width, double height, double density)
    : scope(std::move(scope)), name(std::move(name)), declared(attributesOf(this->scope.node)), width(width),
      height(height), density(density) {}

Drawing::Drawing(const Declaration& declaration, std::string_view fallbackName)
    : scope(declaration.scope), name(scope.text("name", fallbackName)), declared(attributesOf(scope.node)),
      density(declaration.density) {
    const std::vector<double> size = scope.numbers("size", 2, 2);
    width = size[0];
    height = size[1];
    if (scope.has("origin")) {
        const auto origin = scope.text("origin") == "center" ? std::vector{width / 2, height / 2}
                                                             : scope.numbers("origin", 2, 2);
        originX = origin[0];
        originY = origin[1];
    }
    scale = scope.number("scale", 1);
    readTiming();
    if (name.empty() || toPixels(std::min(width, height), density) < 1) {
        throw BakeError(fmt::format("<{}> needs a name and a size", scope.tag()));
    }
}

void Drawing::readTiming() {
    // Fractions are cut off, so 2.9 frames are 2. The lower bound of 1 gives a drawing at least
    // one frame to bake and keeps `frame % every` from dividing by zero.
    frames = static_cast<int>(std::clamp(scope.number("frames", 1), 1.0, kMostFrames));
    every = static_cast<int>(std::clamp(scope.number("every", 1), 1.0, kMostFrames));
}

void Drawing::named(const std::function<void()>& action) const {
    try {
        action();
    } catch (const BakeError& error) {
        throw LocatedError(fmt::format("{}: {}: {}", scope.source->path, name, error.what()));
    }
}

std::string Drawing::svg(int frame, double pixelsPerUnit, bool showBoxes) const {
    Scope now = scope;
    now.variables.set("width", width);
    now.variables.set("height", height);
    now.variables.set("frames", frames);
    // Held frames are drawn at the time of the first of their group: with every = 3, frames 6, 7
    // and 8 are all drawn at 6, and so give the same text.
    now.setTime({static_cast<double>(frame - frame % every), static_cast<double>(frames)});
    // Transforms apply from right to left: scale and mirror about the origin, move the origin into
    // place, then go to pixels. A mirrored point at x 3 with scale 1, originX 10 and 2 pixels per
    // unit lands at (10 - 3) * 2 = 14.
    Canvas canvas{toPixels(width, pixelsPerUnit), toPixels(height, pixelsPerUnit),
                  fmt::format("scale({}) translate({} {}) scale({} {})", pixelsPerUnit, originX, originY,
                              mirrored ? -scale : scale, scale),
                  showBoxes};
    for (std::size_t i = 0; showBoxes && i < guides.size(); ++i) {
        const Area& box = guides[i];
        canvas.overlay +=
            fmt::format(R"~(<rect transform="scale({})" x="{}" y="{}" width="{}" height="{}" )~"
                        R"(fill="none" stroke="{}" stroke-width="1"/>)",
                        pixelsPerUnit, box.x, box.y, box.width, box.height, i == 0 ? "#0f08" : "#f00");
    }
    return expand(now, canvas);
}

std::vector<Sprite> Drawing::bake(const Cache& cache) const {
    std::vector<Sprite> sprites(frames);
    named([&] {
        const int pixelWidth = toPixels(width, density);
        const int pixelHeight = toPixels(height, density);
        parallelFor(sprites.size(), [&](std::size_t frame) {
            const std::string plain = svg(static_cast<int>(frame), density, false);
            const Outputs stored = cache.remember(plain, [&] {
                return Outputs{shelve(Sprite::trimmed(renderSvg(plain, pixelWidth, pixelHeight)))};
            });
            sprites[frame] = unshelve(stored.at(0), pixelWidth, pixelHeight);
        });
        checkRules(sprites);
    });
    return sprites;
}

std::string Drawing::content() const {
    std::string sum = digest({scope.source->text, declared, name});
    named([&] {
        for (int frame = 0; frame < frames; ++frame) {
            // A held frame adds an empty text instead of a repeated drawing, but still changes the
            // sum. The boxes are included, so that moved guides change the digest too.
            sum = digest({sum, frame % every == 0 ? svg(frame, density, true) : ""});
        }
    });
    return sum;
}

void Drawing::checkRules(const std::vector<Sprite>& sprites) const {
    const PixelRect painted = paintedBounds(sprites);
    Scope facts = scope;
    std::string known;
    const std::pair<const char*, double> measures[] = {{"width", width},
                                                       {"height", height},
                                                       {"frames", frames},
                                                       {"left", painted.x / density},
                                                       {"top", painted.y / density},
                                                       {"right", painted.right() / density},
                                                       {"bottom", painted.bottom() / density}};
    for (const auto& [measure, value] : measures) {
        // Rules see source units, not pixels: a painted left edge at pixel 12 with density 2 is
        // left = 6. The edges are those of all frames together.
        facts.variables.set(measure, value);
        known += fmt::format(" {}={:.4g}", measure, value);
    }
    for (const pugi::xml_node node : scope.node.children("rule")) {
        const std::optional<Scope> rule = facts.enter(node);
        if (rule && !holds(rule->text("check"), rule->variables)) {
            throw BakeError(
                fmt::format("breaks the rule \"{}\" ({}):{}", rule->text("check"), rule->text("why"), known));
        }
    }
}

bool Drawing::isWantedBy(const SheetRequest& request) const {
    // The line break keeps a filter from matching across the end of the name and the start of the
    // path. An empty filter matches everything.
    return (name + '\n' + scope.source->path).find(request.filter) != std::string::npos;
}

SheetRow Drawing::sheetRow(const SheetRequest& request) const {
    const int pictures = (frames + every - 1) / every;
    const int shown = request.frames > 0 ? std::min(request.frames, pictures) : pictures;
    const double pixelsPerUnit = request.zoom > 0 ? request.zoom : density;
    SheetRow row{frames > 1 ? fmt::format("{} ({})", name, frames) : name, std::vector<Bitmap>(shown)};
    named([&] {
        parallelFor(row.cells.size(), [&](std::size_t cell) {
            // Takes the middle of each of `shown` equal stretches: 4 out of 10 pictures are 1, 3,
            // 6 and 8, times `every`. When all are shown, this comes to the cell's own number.
            const int frame = static_cast<int>(2 * cell + 1) * pictures / (2 * shown) * every;
            row.cells[cell] =
                renderSvg(svg(frame, pixelsPerUnit, true), std::max(1, toPixels(width, pixelsPerUnit)),
                          std::max(1, toPixels(height, pixelsPerUnit)));
        });
    });
    PixelRect painted;
    for (const Bitmap& cell : row.cells) {
        painted = painted.united(cell.paintedBounds());
    }
    // One rectangle cuts all cells, so the figure doesn't jump from one to the next. A single
    // picture keeps its whole canvas.
    if (frames > 1 && !painted.empty()) {
        for (Bitmap& cell : row.cells) {
            cell = cell.cropped(painted);
        }
    }
    return row;
}

} // namespace iron::bake
