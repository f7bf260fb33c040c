/*
 * Finds the assets in a folder and loads them into sets keyed by name. findAssets pairs pictures
 * with their layout files and gathers the pages of one asset into one source, without reading any
 * contents. loadAsset then picks the loader from the kind of source: document, plain file,
 * picture, font or atlas. A file that cannot be read ends the load with an exception that names
 * it.
 */
#include "platform/asset_files.h"

#include "platform/bitmap.h"
#include "platform/bitmap_font.h"
#include "platform/files.h"
#include "platform/residents.h"

#include <pugixml.hpp>

#include <charconv>
#include <set>

namespace iron {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void damaged(const fs::path& file) {
    throw std::runtime_error("cannot read " + file.string());
}

std::string contentOf(const fs::path& file) {
    auto bytes = readFile(file);
    if (!bytes) {
        damaged(file);
    }
    return std::move(*bytes);
}

Ptr<pugi::xml_document> readXml(const fs::path& file) {
    auto document = make<pugi::xml_document>();
    if (!document->load_file(file.c_str())) {
        damaged(file);
    }
    return document;
}

Ptr<Texture> readPicture(const AssetSource::Page& page, const std::string& name, bool unpack) {
    auto bitmap = Bitmap::fromFile(page.picture);
    // A bitmap is unpacked early only if the caller wants it and Residents allows it. If that
    // unpacking fails, the file counts as damaged, just like one that cannot be opened.
    if (!bitmap || (unpack && Residents::get().mayUnpackAhead(bitmap) && !bitmap->unpack())) {
        damaged(page.picture);
    }
    return Texture::whole(std::move(bitmap), page.density, name);
}

Rect rectOf(const pugi::xml_node& node) {
    return {node.attribute("x").as_double(), node.attribute("y").as_double(),
            node.attribute("width").as_double(), node.attribute("height").as_double()};
}

void cutFrames(const pugi::xml_node& layout, const Texture& sheet, TexturesByName& frames) {
    for (const pugi::xml_node& entry : layout.children("SubTexture")) {
        const Rect pixels = rectOf(entry);
        // The layout holds the frame's offset with its sign reversed, so a frameX of -4 becomes 4.
        // An entry without frame attributes gets a frame as large as its pixels.
        const Rect frame{-entry.attribute("frameX").as_double(), -entry.attribute("frameY").as_double(),
                         entry.attribute("frameWidth").as_double(pixels.width),
                         entry.attribute("frameHeight").as_double(pixels.height)};
        const std::string name = entry.attribute("name").value();
        frames[name] = make<Texture>(sheet.sharedBitmap(), sheet.density(), pixels, frame, name);
    }
}

Ptr<BitmapFont> cutFont(const pugi::xml_node& layout, const Texture& sheet) {
    // Font measures are in pixels of the sheet and are divided by its density: a size of 48 on a
    // sheet of density 2 is 24. Glyph rectangles stay in pixels, as pixelRegion is given them
    // undivided.
    const auto units = [&](const pugi::xml_node& node, const char* name) {
        return node.attribute(name).as_double() / sheet.density();
    };
    auto font = make<BitmapFont>();
    font->size = units(layout.child("info"), "size");
    font->lineHeight = units(layout.child("common"), "lineHeight");
    for (const pugi::xml_node& entry : layout.child("chars").children("char")) {
        font->glyphs[entry.attribute("id").as_uint()] = {sheet.pixelRegion(rectOf(entry)),
                                                         {units(entry, "xoffset"), units(entry, "yoffset")},
                                                         units(entry, "xadvance")};
    }
    return font;
}

/// The pages of one large animation, in the order in which they show.
using Reel = std::map<int, Ptr<Bitmap>>;

// Joins the pages into a ring by starting from the last one: for pages 1, 2 and 3 the links are 3
// to 1, 1 to 2 and 2 to 3. A single page follows itself. The reel must not be empty.
void link(const Reel& reel) {
    Bitmap* previous = reel.rbegin()->second.get(); // It may loop.
    for (const auto& [number, page] : reel) {
        page->streamed = true;
        std::exchange(previous, page.get())->nextPage = page;
    }
}

AssetSet loadAtlas(const AssetSource& source, bool unpack) {
    AssetSet set;
    TexturesByName frames;
    Point offset;
    std::map<std::string, Reel> reels;
    for (const AssetSource::Page& page : source.pages) {
        const auto layout = readXml(page.layout);
        const pugi::xml_node root = layout->document_element();
        const pugi::xml_attribute reel = root.attribute("reel");
        // Pages of a reel are not unpacked ahead, whatever the caller asked for.
        const Ptr<Texture> sheet = readPicture(page, source.name, unpack && !reel);
        cutFrames(root, *sheet, frames);
        if (reel) {
            // The page attribute sets the playing order, not the file name.
            reels[reel.value()][root.attribute("page").as_int()] = sheet->sharedBitmap();
        }
        // The former offset is the default, so a page without these attributes keeps what an
        // earlier page gave, and the last page that has them wins.
        offset = {root.attribute("offsetX").as_double(offset.x),
                  root.attribute("offsetY").as_double(offset.y)};
    }
    for (const auto& [name, reel] : reels) {
        link(reel);
    }
    // Copied before the map is moved into the atlas, so the same textures can be found both singly
    // and through it.
    set.textures = frames;
    set.atlases[source.name] = make<TextureAtlas>(source.name, std::move(frames));
    set.atlases[source.name]->offset = offset;
    return set;
}

/// Splits "name@1.5x" into "name" and 1.5.
std::pair<std::string, double> splitDensity(const std::string& stem) {
    double density = 1;
    const std::size_t at = stem.find('@');
    if (at != std::string::npos) {
        // Reading stops at the "x". If no number follows the "@", from_chars leaves the density at
        // 1.
        std::from_chars(stem.data() + at + 1, stem.data() + stem.size(), density);
    }
    return {stem.substr(0, at), density};
}

// Entries of the same name are replaced and the rest stay. The values of `later` are moved out, so
// it is of no use afterwards.
template <class Map>
void overwrite(Map& target, Map& later) {
    for (auto& [name, value] : later) {
        target[name] = std::move(value);
    }
}

} // namespace

void AssetSet::take(AssetSet later) {
    overwrite(textures, later.textures);
    overwrite(atlases, later.atlases);
    overwrite(documents, later.documents);
    overwrite(files, later.files);
    overwrite(fonts, later.fonts);
}

std::vector<AssetSource> findAssets(const fs::path& folder) {
    // The sets sort by path, so the result does not depend on the order in which the system lists
    // the folder.
    std::set<fs::path> pictures;
    std::set<fs::path> others;
    std::error_code absent;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, absent)) {
        if (entry.is_regular_file()) {
            (entry.path().extension() == ".png" ? pictures : others).insert(entry.path());
        }
    }

    std::map<std::string, AssetSource> byName;
    for (const fs::path& picture : pictures) {
        const auto [pageName, density] = splitDensity(picture.stem().string());
        AssetSource::Page page{.picture = picture, .density = density};
        for (const char* extension : {".xml", ".fnt"}) {
            // Erasing claims the layout for this picture; left among the others, it would be
            // listed a second time as a document or file of its own.
            if (const fs::path layout = folder / (pageName + extension); others.erase(layout) > 0) {
                page.layout = layout;
            }
        }
        const std::string name = pageName.substr(0, pageName.find('~'));
        byName[name].name = name;
        byName[name].pages.push_back(std::move(page));
    }

    std::vector<AssetSource> sources;
    sources.reserve(byName.size());
    for (auto& [name, source] : byName) {
        sources.push_back(std::move(source));
    }
    for (const fs::path& file : others) {
        sources.push_back({.name = file.stem().string(), .file = file});
    }
    return sources;
}

AssetSet loadAsset(const AssetSource& source, bool unpack) {
    AssetSet set;
    // Sources made from pictures have an empty `file`, so they pass this test and are told apart
    // by their first page. Only an atlas reads more pages than that one.
    if (source.file.extension() == ".xml") {
        set.documents[source.name] = readXml(source.file);
    } else if (source.pages.empty()) {
        set.files[source.name] = make<std::string>(contentOf(source.file));
    } else if (const AssetSource::Page& page = source.pages.front(); page.layout.empty()) {
        set.textures[source.name] = readPicture(page, source.name, unpack);
    } else if (page.layout.extension() == ".fnt") {
        // The document and the sheet are temporaries that last until the end of this statement,
        // which is long enough for cutFont to copy what it needs.
        set.fonts[source.name] =
            cutFont(readXml(page.layout)->document_element(), *readPicture(page, source.name, unpack));
    } else {
        return loadAtlas(source, unpack);
    }
    return set;
}

} // namespace iron
