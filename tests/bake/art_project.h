/*
 * Supplies the fixture for the baking tests: it writes small SVG sources into a temporary project,
 * runs a whole bake over them and reads back the images and XML. Sources, outputs and cache stay
 * in place between runs of one test, so a test can change a file and bake again. The destructor
 * removes the whole folder.
 */
#pragma once

#include "bake/baker.h"
#include "bake/files.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>
#include <unistd.h>

#include <cstring>

namespace iron::bake {

/// A project in a temporary folder, with three colours in its palette.
class ArtProject : public testing::Test {
protected:
    // Alpha is in the top byte, as in cairo's 32-bit pixels, so these compare directly with a
    // picture's pixels.
    static constexpr std::uint32_t kRed = 0xffff0000, kDarkRed = 0xff800000, kBlue = 0xff0000ff,
                                   kInk = 0xff000000, kClear = 0;

    ArtProject() {
        write(
            "lib/palette.svg",
            R"(<color id="ink" is="#000"/><color id="red" is="#f00 #800000"/><color id="blue" is="#00f"/>)");
    }
    ~ArtProject() override { std::filesystem::remove_all(root); }

    void write(const std::string& path, const std::string& content) {
        writeFile(root / "art" / path, "<svg>" + content + "</svg>");
    }

    BakeReport run(const std::string& only = "") {
        // Plans anew each time, so that files written since the last run count.
        return bake(planBake(root), {root / "out", root / "cache", only});
    }

    std::filesystem::path output(const std::string& path) const {
        return root / "out/assets/newtexture" / path;
    }

    Bitmap picture(const std::string& path) const {
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create_from_png(output(path).c_str()), cairo_surface_destroy);
        // Cairo reports an unreadable file through the surface's status and never returns null.
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
            throw BakeError(path + " was not baked");
        }
        Bitmap bitmap(cairo_image_surface_get_width(surface.get()),
                      cairo_image_surface_get_height(surface.get()));
        // One copy is enough because cairo's 32-bit rows are width * 4 bytes long, without
        // padding.
        std::memcpy(bitmap.pixels.data(), cairo_image_surface_get_data(surface.get()),
                    bitmap.pixels.size() * 4);
        return bitmap;
    }

    /// The root element of a baked XML file; it lasts until the next call.
    pugi::xml_node layout(const std::string& path) {
        EXPECT_TRUE(document_.load_file(output(path).c_str())) << path;
        return document_.document_element();
    }

    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("iron-oath-art-" + std::to_string(getpid()));

private:
    // Kept as a member because the node that layout() returns is only a handle into it.
    pugi::xml_document document_;
};

/// The named attributes of an element, as whole numbers.
inline std::vector<int> measures(pugi::xml_node node, std::initializer_list<const char*> names) {
    std::vector<int> values;
    for (const char* name : names) {
        // -999 sets a missing attribute apart from a real 0.
        values.push_back(node.attribute(name).as_int(-999));
    }
    return values;
}

} // namespace iron::bake
