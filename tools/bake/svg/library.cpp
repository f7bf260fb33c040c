/*
 * Parses the stage table and the SVG files below art/ once, and answers lookups by id, stage key
 * and source line from them. The constructor indexes each file's ids as it loads and gathers what
 * affects every bake into one digest, from which the fingerprints are made at the end. Lookups
 * hand out pugixml nodes that point into these documents, so the Library must outlive them.
 */
#include "bake/svg/library.h"

#include "bake/files.h"

#include <fmt/format.h>

#include <algorithm>

namespace iron::bake {
namespace {

std::string location(const Source& source, std::ptrdiff_t offset) {
    const auto end = source.text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source.text));
    return fmt::format("{}:{}", source.path, 1 + std::count(source.text.begin(), end, '\n'));
}

void indexIds(Source& source, pugi::xml_node parent) {
    for (const pugi::xml_node node : parent.children()) {
        if (const pugi::xml_attribute id = node.attribute("id")) {
            const std::string_view tag = node.name();
            Source::Index& index = tag == "color"    ? source.colours
                                   : tag == "motion" ? source.motions
                                                     : source.parts;
            // The first element in document order keeps an id that its file uses twice for the
            // same kind; emplace() ignores later ones.
            index.emplace(id.value(), node);
        }
        indexIds(source, node);
    }
}

pugi::xml_node lookUp(const Source::Index& index, std::string_view id) {
    const auto found = index.find(id);
    return found == index.end() ? pugi::xml_node() : found->second;
}

} // namespace

Library::Library(const std::filesystem::path& root, std::vector<std::string>& errors) {
    // Collects what every source depends on. A change to the build, the stage table or a shared
    // file therefore changes all fingerprints.
    std::string common = bakerBuild();
    if (const std::filesystem::path table = root / "data/stages.xml"; std::filesystem::exists(table)) {
        const std::string text = readFile(table);
        stages_.load_buffer(text.data(), text.size());
        common = digest({common, text});
    }
    for (const std::filesystem::path& file : filesBelow(root / "art")) {
        if (file.extension() != ".svg") {
            continue;
        }
        // A deque leaves its other elements in place when one is added or removed at the end, so
        // the pointers in shared_ stay valid.
        Source& source = sources_.emplace_back();
        source.path = file.lexically_relative(root).generic_string();
        source.folder = file.parent_path().lexically_relative(root / "art").generic_string();
        source.text = readFile(file);
        if (const auto parsed = source.document.load_buffer(source.text.data(), source.text.size());
            !parsed) {
            errors.push_back(fmt::format("{}: {}", location(source, parsed.offset), parsed.description()));
            sources_.pop_back();
            continue;
        }
        indexIds(source, source.document);
        if (source.isShared()) {
            shared_.push_back(&source);
            common = digest({common, source.text});
        }
    }
    // Needs its own loop, because a shared file may come after sources that depend on it, and
    // `common` is complete only now.
    for (Source& source : sources_) {
        source.fingerprint = digest({common, source.text});
    }
}

pugi::xml_node Library::find(Source::Index Source::*index, std::string_view id, const Source& baked,
                             pugi::xml_node user) const {
    if (const pugi::xml_node local = lookUp(baked.*index, id)) {
        return local;
    }
    pugi::xml_node found, rival;
    for (const Source* source : shared_) {
        if (const pugi::xml_node node = lookUp(source->*index, id)) {
            // A shared file's own id beats the same id in other shared files. The search goes on
            // after a second match, since the user's file may still come.
            if (node.root() == user.root()) {
                return node;
            }
            rival = std::exchange(found, node);
        }
    }
    // Two shared files claim the id and neither is the user's, so picking one would depend on file
    // order.
    if (rival) {
        throw BakeError(fmt::format("\"{}\" is both {} and {}", id, locate(rival), locate(found)));
    }
    return found;
}

pugi::xml_node Library::stage(const std::string& key) const {
    const pugi::xml_node row = stages_.document_element().find_child_by_attribute("key", key.c_str());
    if (!row) {
        throw BakeError(fmt::format("no stage \"{}\"", key));
    }
    return row;
}

std::string Library::locate(pugi::xml_node node) const {
    // Finds the source by comparing document roots. A node that belongs to no source, a null one
    // or a row of the stage table among them, gets the general wording.
    const auto source =
        std::ranges::find_if(sources_, [&](const Source& each) { return each.document == node.root(); });
    return source == sources_.end() ? "a generated element" : location(*source, node.offset_debug());
}

} // namespace iron::bake
