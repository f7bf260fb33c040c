#pragma once

#include "platform/asset_manager.h"

#include <vector>

namespace iron {

/// Loaded assets by name.
struct AssetSet {
    template <class T>
    using ByName = std::map<std::string, Ptr<T>, std::less<>>;

    TexturesByName textures;
    ByName<TextureAtlas> atlases;
    ByName<const pugi::xml_document> documents;
    ByName<const std::string> files;
    ByName<const BitmapFont> fonts;

    /// Entries of `later` replace those of the same name.
    void take(AssetSet later);
};

/// The files that make one asset: a picture or each page of an atlas with its layout, or any other file.
struct AssetSource {
    struct Page {
        std::filesystem::path picture;
        std::filesystem::path layout; ///< Empty for a plain picture.
        double density = 1;
    };

    std::string name;
    std::vector<Page> pages;
    std::filesystem::path file; ///< When there are no pages.
};

/// Pairs the files of a folder up: `NAME[~PAGE][@DENSITYx].png` with `NAME[~PAGE].xml` or `NAME.fnt`.
std::vector<AssetSource> findAssets(const std::filesystem::path& folder);
/// Safe on any thread. Throws, naming the file, when one is damaged.
AssetSet loadAsset(const AssetSource& source, bool unpack);

} // namespace iron
