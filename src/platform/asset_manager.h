#pragma once

#include "platform/texture.h"

#include <filesystem>
#include <functional>

namespace pugi {
class xml_document;
}

namespace iron {

struct BitmapFont;

/// Every loaded picture, atlas, font, document and file, found by its file's base name. The frames of an
/// atlas are found by their own names too.
class AssetManager {
public:
    AssetManager();
    ~AssetManager();

    /// Queues every file directly in a folder. A folder that does not exist holds nothing.
    void enqueue(const std::filesystem::path& folder);
    /// Loads the queue on other threads. Reports between frames, never inside this call, and reports 1
    /// exactly once, also for an empty queue.
    void loadQueue(const Owner& owner, std::function<void(double ratio)> onProgress);
    /// What has been loaded so far outlasts every release.
    void keepLoaded();
    /// Forgets all other names and stops a load. Whoever holds a texture can go on drawing it.
    void release();

    // These give null, or nothing, for a name that is not loaded.
    Ptr<Texture> getTexture(std::string_view name) const;
    Textures getTextures(std::string_view prefix) const;
    Ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;
    Ptr<const pugi::xml_document> getXml(std::string_view name) const;
    Ptr<const std::string> getByteArray(std::string_view name) const;
    Ptr<const BitmapFont> getBitmapFont(std::string_view name) const;

    // These are for what must be there: a missing name logs an error and gives a placeholder.
    Ptr<Texture> texture(std::string_view name) const;
    Textures textures(std::string_view prefix) const;
    Ptr<TextureAtlas> atlas(std::string_view name) const;

    /// Takes in what has been loaded meanwhile and reports the progress.
    void poll();
    /// Blocks until the running load is ready for `poll`.
    void waitForLoad();
    /// A run that seldom draws may leave each picture packed until it is first drawn.
    bool unpackWhileLoading = true;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The one asset manager.
AssetManager& assets();

} // namespace iron
