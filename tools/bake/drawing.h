#pragma once

#include "bake/job.h"
#include "bake/svg/scope.h"

namespace iron::bake {

/// An element of a source that says what to make, with what it inherits.
struct Declaration {
    Scope scope;
    double density = 1;
    std::vector<std::string> folders; ///< Below the output folder.

    /// Visits the declarations inside this one, through any `g`, `repeat` and `each` around them.
    void forEachInside(const std::function<void(const Declaration&)>& visit) const;
};

/// The root element of a source.
Declaration rootOf(const Library& library, const Source& source);

/// Where the files made from `art/<folder>` go.
std::string outputFolder(std::string_view folder);

struct Area {
    double x = 0, y = 0, width = 0, height = 0;
};

/// A picture, or the frames of a clip, ready to be drawn.
struct Drawing {
    /// Reads `name`, `size`, `origin`, `scale` and `frames`.
    explicit Drawing(const Declaration& declaration, std::string_view fallbackName = "");
    Drawing(Scope scope, std::string name, double width, double height, double density);

    Scope scope; ///< Its children are drawn.
    std::string name;
    std::string declared; ///< The attributes of its element as they are written.
    double width = 0, height = 0, density = 1;
    double originX = 0, originY = 0, scale = 1;
    bool mirrored = false; ///< About the origin.
    int frames = 1;
    int every = 1;            ///< How many frames each picture is held for.
    std::vector<Area> guides; ///< Boxes for the contact sheet, from the top left corner.

    /// Reads `frames` and `every`.
    void readTiming();

    /// Every frame, trimmed. Fails if a `rule` is broken; errors name the file and the picture.
    std::vector<Sprite> bake(const Cache& cache) const;
    /// A digest of all that is drawn and of the words that declare it.
    std::string content() const;
    /// The frames with their boxes, cut to what any of them paints.
    SheetRow sheetRow(const SheetRequest& request) const;
    bool isWantedBy(const SheetRequest& request) const;

private:
    std::string svg(int frame, double pixelsPerUnit, bool showBoxes) const;
    void checkRules(const std::vector<Sprite>& sprites) const;
    void named(const std::function<void()>& action) const;
};

PixelRect paintedBounds(const std::vector<Sprite>& sprites);

int toPixels(double units, double density);

} // namespace iron::bake
