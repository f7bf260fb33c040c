/*
 * Turns the declarations found in art/ into jobs, which do the drawing later. Planner sends each
 * declaration to the method for its tag, and most of these go through addJob, which derives the
 * fingerprint, the content sum and the sheet from the job's drawings. Atlases are the exception:
 * their frames pile up by output name while the sources are read, and become jobs only after the
 * last one. Documents and plain XML files are complete when planned, so their jobs merely hand
 * over the bytes.
 */
#include "bake/picture_jobs.h"

#include "bake/atlas.h"
#include "bake/figure.h"
#include "bake/font.h"
#include "bake/parallel.h"
#include "bake/svg/text.h"

#include <fmt/format.h>

#include <cmath>
#include <numeric>
#include <set>
#include <sstream>

namespace iron::bake {
namespace {

/// Raise it when the same drawings should give other files: a change to packing, cutting or encoding.
constexpr std::string_view kRevision = "2";

std::string frameName(const Drawing& drawing, int frame) {
    if (drawing.scope.tag() != "clip") {
        return drawing.name;
    }
    // Frames count from `first`, padded with zeros to `digits`: frame 0 of a clip "run" with
    // `first` 1 is run0001.
    return fmt::format("{}{:0{}}", drawing.name, frame + std::lround(drawing.scope.number("first", 0)),
                       std::lround(drawing.scope.number("digits", 4)));
}

Outputs bakeAtlas(const std::string& stem, const std::vector<Drawing>& drawings, const Cache& cache) {
    std::vector<std::vector<Sprite>> baked(drawings.size());
    parallelFor(drawings.size(), [&](std::size_t i) { baked[i] = drawings[i].bake(cache); });
    std::vector<std::string> names;
    std::vector<Sprite> sprites;
    std::set<std::string> taken;
    // Names and sprites are gathered in the order of the drawings, whichever was baked first, so
    // the two lists match and the atlas comes out the same every time.
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        for (int frame = 0; frame < drawings[i].frames; ++frame) {
            names.push_back(frameName(drawings[i], frame));
            // A single frame can clash with a clip's: one named run0001 takes the name of a frame
            // in the clip "run".
            if (!taken.insert(names.back()).second) {
                throw BakeError(
                    fmt::format("{}: {} is in {} twice", drawings[i].scope.source->path, names.back(), stem));
            }
            sprites.push_back(std::move(baked[i][frame]));
        }
    }
    const Drawing& first = drawings.front();
    // The first drawing speaks for the whole atlas; feedAtlas has given its density to the
    // declarations that came later.
    return atlasFiles(stem, first.density, names, sprites, -first.originX, -first.originY);
}

// Gives one name for each tile, either from the list in `names` or by working out `name` with n
// counting up from `first`. A width of 200 and a `tile` of 64 make 4 tiles, the last one narrower;
// `tiles` can lower that number but not raise it. Without `tile` the strip is a single tile.
std::vector<std::string> tileNames(const Scope& strip) {
    const double width = strip.numbers("size", 2, 2)[0];
    const double most = std::ceil(width / std::max(1.0, strip.number("tile", width)));
    const long count = std::lround(std::min(most, strip.number("tiles", most)));
    const std::string listed = strip.text("names");
    const std::vector<std::string_view> given = split(listed);
    std::vector<std::string> names(given.begin(), given.end());
    for (long i = 0; i < count && given.empty(); ++i) {
        // The copy keeps this tile's n out of the strip's own variables.
        Scope tile = strip;
        tile.variables.set("n", strip.number("first", 0) + i);
        names.push_back(tile.text("name"));
    }
    // This can fail for a list in `names` that is too long or too short, or for a strip without
    // tiles; callers may rely on a first name.
    if (names.empty() || std::ssize(names) != count) {
        throw BakeError(fmt::format("the strip has {} tiles and {} names", count, names.size()));
    }
    return names;
}

Outputs bakeStrip(const std::string& folder, const Drawing& strip, const std::vector<std::string>& names,
                  const Cache& cache) {
    const Bitmap whole = strip.bake(cache).front().whole();
    const double tile = strip.scope.number("tile", strip.width);
    const auto edge = [&](std::size_t i) {
        // Neighbours ask for the same edge, so rounding to pixels neither drops a column between
        // them nor doubles one. The last tile runs to the end of the picture, whatever `tile`
        // says.
        return i == names.size() ? whole.width : toPixels(tile * i, strip.density);
    };
    Outputs tiles(names.size());
    parallelFor(tiles.size(), [&](std::size_t i) {
        tiles[i] = {pngPath(folder + '/' + names[i], strip.density),
                    encodePng(whole.cropped({edge(i), 0, edge(i + 1) - edge(i), whole.height}))};
    });
    return tiles;
}

/// Copies a document's elements with their expressions, `repeat`s and `each`es worked out.
void copyContent(const Scope& from, pugi::xml_node to) {
    from.forEachChild([&](const Scope& child) {
        if (child.tag() == "repeat" || child.tag() == "each") {
            // Each round brings its own variables. Its elements go straight into `to`, so the loop
            // itself leaves no trace in the output.
            for (const Scope& round : child.rounds()) {
                copyContent(round, to);
            }
            return;
        }
        pugi::xml_node copy = to.append_child(child.node.name());
        for (const pugi::xml_attribute attribute : child.node.attributes()) {
            copy.append_attribute(attribute.name()) = substitute(attribute.value(), child.variables).c_str();
        }
        if (child.node.text()) {
            copy.text() = substitute(child.node.text().get(), child.variables).c_str();
        }
        copyContent(child, copy);
    });
}

// Collects jobs for one plan, which must outlive it. The jobs may outlive the planner, because
// they hold copies of the drawings and a share of the library.
class Planner {
public:
    Planner(Plan& plan, std::shared_ptr<const Library> art) : plan_(plan), art_(std::move(art)) {}

    void add(const Declaration& declaration) {
        const std::string_view tag = declaration.scope.tag();
        if (tag == "frame" || tag == "clip") {
            throw BakeError(fmt::format("<{}> belongs in an <atlas>", tag));
        }
        // With several folders, the same declaration gives a separate output in each.
        for (const std::string& folder : declaration.folders) {
            if (tag == "picture") {
                addPicture(declaration, folder);
            } else if (tag == "strip") {
                addStrip(declaration, folder);
            } else if (tag == "atlas") {
                feedAtlas(declaration, folder);
            } else if (tag == "figure") {
                addFigure(declaration, folder);
            } else if (tag == "font") {
                addFont(declaration, folder);
            } else if (tag == "document") {
                addDocument(declaration, folder);
            }
        }
    }

    /// Call once every source has had its say.
    void addAtlases() {
        // The map is sorted by stem, so the order of these jobs does not hang on which source fed
        // an atlas first. The lambda copies the drawings, since the map goes away with the
        // planner.
        for (const auto& [stem, drawings] : atlases_) {
            addJob(stem, drawings,
                   [stem, drawings](const Cache& cache) { return bakeAtlas(stem, drawings, cache); });
        }
    }

    void addFile(const std::string& source, const std::string& path, const std::string& bytes) {
        // The bytes are the whole input, so their digest serves as the fingerprint, and a file
        // read while planning is not read again.
        plan_.jobs.push_back({path, source, digest({bytes}), [=](const Cache&) {
                                  return Outputs{{path, bytes}};
                              }});
    }

private:
    void addJob(const std::string& stem, const std::vector<Drawing>& drawings, decltype(Job::run) run) {
        Job job{.name = stem};
        const Source* last = nullptr;
        for (const Drawing& drawing : drawings) {
            // Neighbours from one source count once: drawings from a, a and b give the source "a
            // b" and the fingerprints of a and b joined. The fingerprint covers whole sources, so
            // a change to one drawing touches every job of its file until `content` is asked.
            if (const Source* source = drawing.scope.source; std::exchange(last, source) != source) {
                job.source += (job.source.empty() ? "" : " ") + source->path;
                job.fingerprint += source->fingerprint;
            }
        }
        // The drawings point into the library, so the job keeps it alive.
        job.run = [art = art_, run = std::move(run)](const Cache& cache) { return run(cache); };
        // Sums are kept by index and joined in that order, so the threads' timing cannot change
        // the result.
        job.content = [art = art_, drawings] {
            std::vector<std::string> sums(drawings.size());
            parallelFor(sums.size(), [&](std::size_t i) { sums[i] = drawings[i].content(); });
            return std::accumulate(sums.begin(), sums.end(), std::string(kRevision));
        };
        job.sheet = [art = art_, drawings](const SheetRequest& request) {
            std::vector<SheetRow> rows(drawings.size());
            parallelFor(rows.size(), [&](std::size_t i) {
                if (drawings[i].isWantedBy(request)) {
                    rows[i] = drawings[i].sheetRow(request);
                }
            });
            // Drawings that the request does not want have left an empty row in their place.
            std::erase_if(rows, [](const SheetRow& row) { return row.cells.empty(); });
            return rows;
        };
        plan_.jobs.push_back(std::move(job));
    }

    void addPicture(const Declaration& declaration, const std::string& folder) {
        const Drawing picture(declaration);
        const std::string stem = folder + '/' + picture.name;
        addJob(stem, {picture}, [=](const Cache& cache) {
            return Outputs{{pngPath(stem, picture.density), encodePng(picture.bake(cache).front().whole())}};
        });
    }

    void addStrip(Declaration declaration, const std::string& folder) {
        const std::vector<std::string> names = tileNames(declaration.scope);
        // The strip is drawn once, as a whole, so an n in its own attributes has the value of the
        // first tile.
        declaration.scope.variables.set("n", declaration.scope.number("first", 0));
        const Drawing strip(declaration, names.front());
        addJob(folder + '/' + strip.name, {strip},
               [=](const Cache& cache) { return bakeStrip(folder, strip, names, cache); });
    }

    void feedAtlas(const Declaration& atlas, const std::string& folder) {
        const std::string stem = folder + '/' + atlas.scope.text("name");
        atlas.forEachInside([&](Declaration inner) {
            if (inner.scope.tag() == "frame" || inner.scope.tag() == "clip") {
                // Declarations in other sources may feed the same atlas. Its first drawing settles
                // the density, and later ones take it even if their own <atlas> has another.
                const auto fed = atlases_.find(stem);
                inner.density = fed == atlases_.end() ? atlas.density : fed->second.front().density;
                // Made before the map is touched: if this throws, no empty atlas is left behind
                // for front() to stumble over.
                Drawing drawing(inner);
                atlases_[stem].push_back(std::move(drawing));
            }
        });
    }

    void addFigure(const Declaration& figure, const std::string& folder) {
        // Every move is a job by itself, so one can be baked again without the rest of the figure.
        figure.forEachInside([&](const Declaration& inner) {
            if (inner.scope.tag() == "move") {
                const Move move(figure, inner);
                const std::string stem = folder + '/' + move.drawing().name;
                addJob(stem, {move.drawing()}, [=](const Cache& cache) { return move.bake(stem, cache); });
            }
        });
    }

    void addFont(const Declaration& declaration, const std::string& folder) {
        const BitmapFont font(declaration);
        const std::string stem = folder + '/' + declaration.scope.text("name");
        addJob(stem, font.glyphs(), [=](const Cache& cache) { return font.bake(stem, cache); });
    }

    void addDocument(const Declaration& declaration, const std::string& folder) {
        pugi::xml_document document;
        // Expressions are worked out now rather than in the job, so a mistake in one is reported
        // against its source while planning, and the fingerprint is that of the finished text.
        copyContent(declaration.scope, document);
        std::ostringstream text;
        document.save(text, "  ");
        addFile(declaration.scope.source->path, folder + '/' + declaration.scope.text("name") + ".xml",
                text.str());
    }

    Plan& plan_;
    std::shared_ptr<const Library> art_;
    std::map<std::string, std::vector<Drawing>> atlases_;
};

} // namespace

void addPictureJobs(Plan& plan, const std::shared_ptr<const Library>& art) {
    Planner planner(plan, art);
    for (const Source& source : art->sources()) {
        if (!source.isShared()) {
            // A source that throws halfway keeps the jobs it had already added; only what follows
            // in it is lost.
            plan.attempt(source.path, [&] {
                rootOf(*art, source).forEachInside([&](const Declaration& declaration) {
                    planner.add(declaration);
                });
            });
        }
    }
    // Any source can add frames to any atlas, so this has to wait for the end of the loop.
    planner.addAtlases();

    for (const std::filesystem::path& file : filesBelow(plan.root / "art")) {
        const std::string path = file.lexically_relative(plan.root / "art").generic_string();
        if (file.extension() == ".xml" && !path.starts_with("lib/")) {
            planner.addFile("art/" + path, outputFolder(path), readFile(file));
        }
    }
}

} // namespace iron::bake
