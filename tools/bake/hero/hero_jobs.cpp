/*
 * Plans two jobs for each skeleton element, one for the skeleton file and one for the suit sheet,
 * and draws the contact sheets that go with them. Each job builds its own Hero when it runs. For a
 * contact sheet, a Poser paints the pieces of a frame bone by bone into a cell, keeping drawn
 * pieces for the next cells, and the finished row is cropped as a whole.
 */
#include "bake/hero/hero_jobs.h"

#include "bake/hero/skeleton_file.h"

#include <cairo.h>
#include <fmt/format.h>

namespace iron::bake {
namespace {

/// Around a hero's feet, in drawing units.
constexpr PixelRect kStage{-340, -420, 760, 480};
// Long moves are thinned by a whole step: 45 frames give a step of 1 + 45 / 20 = 3 and so 15
// cells, while 19 frames are all shown.
constexpr std::size_t kMostCellsPerMove = 20;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface draws straight into the bitmap's pixels without a copy, so the bitmap must stay
// alive and in place for as long as cairo uses the surface.
Surface surfaceOf(Bitmap& bitmap) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                4 * bitmap.width),
            cairo_surface_destroy};
}

/// Puts a hero together from his pieces, as the game will.
class Poser {
public:
    // A zoom of zero or less falls back to 1.
    Poser(const Hero& hero, double zoom) : hero_(hero), zoom_(zoom > 0 ? zoom : 1) {}

    Bitmap pose(const Hero::Frame& frame, std::size_t look, bool withBox) {
        Bitmap cell(toPixels(kStage.width, zoom_), toPixels(kStage.height, zoom_));
        const Surface surface = surfaceOf(cell);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()),
                                                                     cairo_destroy);
        // Scaling is set before the shift, so the shift is in drawing units: the feet at 0,0 land
        // on 340,420 times the zoom.
        cairo_scale(pen.get(), zoom_, zoom_);
        cairo_translate(pen.get(), -kStage.x, -kStage.y);
        for (std::size_t bone = 0; bone < frame.size(); ++bone) {
            // The bone "mcState" is painted only on a cell without the box, and there only for the
            // last look.
            if (hero_.bones[bone].name != "mcState" || (!withBox && look + 1 == hero_.looks.size())) {
                // The remainder keeps the look in range for bones with fewer looks: a bone with
                // one look uses look 0 throughout, and look 3 of a bone with two becomes look 1.
                paint(pen.get(), piece(bone, frame[bone], look % hero_.bones[bone].looks), frame[bone].joint);
            }
        }
        if (withBox) {
            const double width = hero_.box[2] * hero_.density, height = hero_.box[3] * hero_.density;
            cairo_rectangle(pen.get(), -width / 2, -height, width, height);
            cairo_set_source_rgba(pen.get(), 0, 0.4, 1, 0.35);
            cairo_stroke(pen.get());
        }
        // Cairo may hold back drawing, so it is flushed before the pixels are read from the bitmap
        // itself.
        cairo_surface_flush(surface.get());
        return cell;
    }

private:
    // Draws a picture the first time its name and look are asked for. The reference stays valid
    // while more pieces are added, as a std::map does not move its elements.
    Piece& piece(std::size_t bone, const Hero::State& state, std::size_t look) {
        const auto [found, isNew] = pieces_.try_emplace({hero_.pictureName(bone, state), look});
        if (isNew) {
            found->second = hero_.draw(bone, state, look, nullptr);
        }
        return found->second;
    }

    static void paint(cairo_t* pen, Piece& piece, const Joint& joint) {
        // The images of the two unit vectors are the columns of the matrix. The product of their
        // lengths is near zero when a bone is scaled away, and a matrix that cannot be inverted
        // would put the pen into an error state that stops all later drawing.
        const Spot across = joint.place(1) - joint.at, down = joint.place({0, 1}) - joint.at;
        if (piece.sprite.painted().empty() || std::abs(across * down) < 1e-3) {
            return;
        }
        const cairo_matrix_t matrix{across.real(), across.imag(),   down.real(),
                                    down.imag(),   joint.at.real(), joint.at.imag()};
        cairo_save(pen);
        cairo_transform(pen, &matrix);
        // The pen holds its own reference to the surface until cairo_restore, so the temporary may
        // go at once. The offset puts the pivot pixel on the joint.
        cairo_set_source_surface(pen, surfaceOf(piece.sprite.bitmap).get(), -piece.pivotX, -piece.pivotY);
        cairo_paint(pen);
        cairo_restore(pen);
    }

    const Hero& hero_;
    double zoom_;
    std::map<std::pair<std::string, std::size_t>, Piece> pieces_;
};

// One rectangle, the union of what is painted in all cells, crops them alike; cropping each by
// itself would shift the hero from cell to cell.
SheetRow cropped(SheetRow row) {
    PixelRect painted;
    for (const Bitmap& cell : row.cells) {
        painted = painted.united(cell.paintedBounds());
    }
    for (Bitmap& cell : row.cells) {
        cell = cell.cropped(painted);
    }
    return row;
}

std::vector<SheetRow> moveSheet(const Hero& hero, const SheetRequest& request) {
    Poser poser(hero, request.zoom);
    std::vector<SheetRow> rows;
    for (const Hero::Move& move : hero.moves) {
        SheetRow row{fmt::format("{} {} {}", hero.file, move.scope.text("kind"), move.name)};
        // The filter may match any part of the caption, and an empty one matches every move.
        if (row.caption.find(request.filter) == std::string::npos) {
            continue;
        }
        for (std::size_t i = 0; i < move.frames.size(); i += 1 + move.frames.size() / kMostCellsPerMove) {
            row.cells.push_back(poser.pose(move.frames[i], 0, true));
        }
        rows.push_back(cropped(std::move(row)));
    }
    return rows;
}

std::vector<SheetRow> lookSheet(const Hero& hero, const SheetRequest& request) {
    SheetRow row{hero.file + " looks"};
    if (row.caption.find(request.filter) == std::string::npos) {
        return {};
    }
    Poser poser(hero, request.zoom);
    for (std::size_t look = 0; look < hero.looks.size(); ++look) {
        row.cells.push_back(poser.pose(hero.stance, look, false));
    }
    return {cropped(std::move(row))};
}

/// Posing every frame takes a moment, so a job does it only when it runs. Each keeps the library alive.
void addJobs(Plan& plan, const std::shared_ptr<const Library>& art, const Declaration& skeleton) {
    const Source& source = *skeleton.scope.source;
    const std::string file = skeleton.scope.text("file");
    const std::string stem = "embedded/" + file;
    const std::string suitStem = skeleton.folders.at(0) + '/' + file + "suit";
    plan.jobs.push_back(
        {stem, source.path, source.fingerprint,
         [art, skeleton, stem](const Cache& cache) {
             const Hero hero(skeleton);
             // Rules come first: a broken one throws before any picture is packed, and the job
             // returns no skeleton file.
             hero.checkRules(cache);
             return Outputs{{stem + ".skel", skeletonFile(hero, cache)}};
         },
         [art, skeleton](const SheetRequest& request) { return moveSheet(Hero(skeleton), request); }});
    plan.jobs.push_back(
        {suitStem, source.path, source.fingerprint,
         [art, skeleton, suitStem](const Cache& cache) { return suitFiles(Hero(skeleton), suitStem, cache); },
         [art, skeleton](const SheetRequest& request) { return lookSheet(Hero(skeleton), request); }});
}

} // namespace

void addHeroJobs(Plan& plan, const std::shared_ptr<const Library>& art) {
    for (const Source& source : art->sources()) {
        // Only a direct child of the root element counts here, so a source whose skeletons are all
        // nested deeper is passed over.
        if (source.isShared() || !source.document.document_element().child("skeleton")) {
            continue;
        }
        plan.attempt(source.path, [&] {
            rootOf(*art, source).forEachInside([&](const Declaration& declaration) {
                if (declaration.scope.tag() == "skeleton") {
                    addJobs(plan, art, declaration);
                }
            });
        });
    }
}

} // namespace iron::bake
