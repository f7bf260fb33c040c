#pragma once

#include <pugixml.hpp>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace iron::bake {

/// One SVG file below art/.
struct Source {
    using Index = std::map<std::string, pugi::xml_node, std::less<>>;

    std::string path;   ///< From the project's root: "art/hud/bars.svg".
    std::string folder; ///< Below art/: "hud".
    std::string text;
    std::string fingerprint; ///< Of this file, the shared parts and the baker.
    pugi::xml_document document;
    Index parts, colours, motions;

    bool isShared() const { return folder == "lib" || folder.starts_with("lib/"); }
};

/// Every source of a project, parsed. Safe to read from several threads.
class Library {
public:
    /// A file that is not well-formed is left out, with a line in `errors`.
    Library(const std::filesystem::path& root, std::vector<std::string>& errors);

    const std::deque<Source>& sources() const { return sources_; }

    /// Looks an id up in `baked`, then in the file that `user` stands in, then in all of art/lib.
    pugi::xml_node find(Source::Index Source::*index, std::string_view id, const Source& baked,
                        pugi::xml_node user) const;

    /// The row of data/stages.xml with that key, which must exist.
    pugi::xml_node stage(const std::string& key) const;

    /// "art/hud/bars.svg:12"
    std::string locate(pugi::xml_node node) const;

private:
    std::deque<Source> sources_;
    std::vector<const Source*> shared_;
    pugi::xml_document stages_;
};

} // namespace iron::bake
