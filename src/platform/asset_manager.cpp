/*
 * Reads queued folders on worker threads and answers lookups by name from two sets, the current
 * and the kept one. Folders go from enqueue into a queue, which loadQueue hands to a Load. Its
 * results reach the current set when poll finds all of them done, or when the next loadQueue waits
 * for them. keepLoaded moves the current set into the kept one, which release leaves alone.
 * Workers put their results into the Load, and the calling thread alone changes the two sets,
 * after joining the workers.
 */
#include "platform/asset_manager.h"

#include "platform/asset_files.h"
#include "platform/log.h"

#include <fmt/format.h>

#include <atomic>
#include <set>
#include <thread>

namespace iron {
namespace {

constexpr unsigned kMostWorkers = 3;

/// A queue being read by worker threads, each result into a place of its own.
class Load {
public:
    // The workers start inside the constructor and use the members at once, so what they touch
    // must be declared before workers_. results_ takes its size from sources_ and must follow it.
    // It is never resized later, which lets each thread write to its own element without a lock.
    Load(std::vector<AssetSource> sources, bool unpack)
        : sources_(std::move(sources)), results_(sources_.size()) {
        // hardware_concurrency may return 0 when the number is unknown, which becomes one worker;
        // 16 gives three.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers);
        for (unsigned i = 0; i < count; ++i) {
            workers_.emplace_back([this, unpack](const std::stop_token& stop) { work(stop, unpack); });
        }
    }

    double ratio() const {
        return sources_.empty() ? 1 : static_cast<double>(done_) / static_cast<double>(sources_.size());
    }

    // May run twice, from waitForLoad and then from deliver, so threads already joined are
    // skipped: joining one again would throw.
    void wait() {
        for (std::jthread& worker : workers_) {
            if (worker.joinable()) {
                worker.join();
            }
        }
    }

    /// In queue order, whichever thread was first.
    void deliver(AssetSet& target) {
        wait();
        for (Result& result : results_) {
            if (!result.error.empty()) {
                logError(result.error);
            }
            target.take(std::move(result.assets));
        }
    }

private:
    struct Result {
        AssetSet assets;
        std::string error;
    };

    void work(const std::stop_token& stop, bool unpack) {
        // The atomic increment gives each index to one worker alone. A stop request is noticed
        // between assets, so one being loaded is finished first.
        for (std::size_t i = next_++; i < sources_.size() && !stop.stop_requested(); i = next_++) {
            try {
                results_[i].assets = loadAsset(sources_[i], unpack);
            } catch (const std::exception& error) {
                results_[i].error = error.what();
            }
            // Failures count too, otherwise ratio would stay below 1 and poll would never deliver
            // the rest.
            ++done_;
        }
    }

    std::vector<AssetSource> sources_;
    std::vector<Result> results_;
    std::atomic<std::size_t> next_ = 0;
    std::atomic<std::size_t> done_ = 0;
    std::vector<std::jthread> workers_; ///< Last, so that they stop before the rest goes.
};

} // namespace

struct AssetManager::State {
    AssetSet kept;
    AssetSet current;
    std::set<std::filesystem::path> keptFolders;
    std::set<std::filesystem::path> currentFolders;
    std::vector<AssetSource> queue;
    std::unique_ptr<Load> load;
    std::function<void(double)> onProgress;

    // The current set is asked first, so its assets hide kept ones of the same name until release.
    template <class Map>
    typename Map::mapped_type find(Map AssetSet::*kind, std::string_view name) const {
        for (const Map* map : {&(current.*kind), &(kept.*kind)}) {
            if (const auto found = map->find(name); found != map->end()) {
                return found->second;
            }
        }
        return nullptr;
    }
};

AssetManager::AssetManager() : state_(std::make_unique<State>()) {}
AssetManager::~AssetManager() = default;

void AssetManager::enqueue(const std::filesystem::path& folder) {
    if (!state_->keptFolders.contains(folder) && state_->currentFolders.insert(folder).second) {
        std::ranges::move(findAssets(folder), std::back_inserter(state_->queue));
    }
}

void AssetManager::loadQueue(const Owner& owner, std::function<void(double)> onProgress) {
    // Blocks until an unfinished load is done, so that its assets are not lost when the new one
    // takes its place.
    if (state_->load) {
        state_->load->deliver(state_->current);
    }
    state_->load = std::make_unique<Load>(std::exchange(state_->queue, {}), unpackWhileLoading);
    state_->onProgress = owner.guard(std::move(onProgress));
}

void AssetManager::poll() {
    if (!state_->load) {
        return;
    }
    const double ratio = state_->load->ratio();
    // Equal counts divide to exactly 1, so this comparison is reliable; 3 of 4 gives 0.75 and
    // delivers nothing yet.
    if (ratio == 1) {
        std::exchange(state_->load, nullptr)->deliver(state_->current);
    }
    std::function{state_->onProgress}(ratio); // A copy: the callback may start the next load.
}

void AssetManager::waitForLoad() {
    if (state_->load) {
        state_->load->wait();
    }
}

void AssetManager::keepLoaded() {
    state_->kept.take(std::exchange(state_->current, {}));
    state_->keptFolders.merge(state_->currentFolders);
}

void AssetManager::release() {
    // Destroying the load asks its threads to stop and joins them; whatever they had read is
    // dropped.
    state_->load.reset();
    state_->queue.clear();
    state_->current = {};
    state_->currentFolders.clear();
}

Ptr<Texture> AssetManager::getTexture(std::string_view name) const {
    return state_->find(&AssetSet::textures, name);
}

Textures AssetManager::getTextures(std::string_view prefix) const {
    TexturesByName found;
    for (const TexturesByName* map : {&state_->current.textures, &state_->kept.textures}) {
        // The map is sorted, so names sharing a prefix are neighbours and the walk ends at the
        // first that differs. insert keeps an existing entry, so the current set wins here as in
        // find.
        for (auto at = map->lower_bound(prefix); at != map->end() && at->first.starts_with(prefix); ++at) {
            found.insert(*at);
        }
    }
    return TextureAtlas({}, std::move(found)).getTextures();
}

Ptr<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const {
    return state_->find(&AssetSet::atlases, name);
}

Ptr<const pugi::xml_document> AssetManager::getXml(std::string_view name) const {
    return state_->find(&AssetSet::documents, name);
}

Ptr<const std::string> AssetManager::getByteArray(std::string_view name) const {
    return state_->find(&AssetSet::files, name);
}

Ptr<const BitmapFont> AssetManager::getBitmapFont(std::string_view name) const {
    return state_->find(&AssetSet::fonts, name);
}

Ptr<Texture> AssetManager::texture(std::string_view name) const {
    if (auto found = getTexture(name)) {
        return found;
    }
    logError(fmt::format("the picture \"{}\" is not loaded", name));
    return Texture::placeholder();
}

Textures AssetManager::textures(std::string_view prefix) const {
    if (Textures found = getTextures(prefix); !found.empty()) {
        return found;
    }
    logError(fmt::format("no picture \"{}…\" is loaded", prefix));
    return {Texture::placeholder()};
}

Ptr<TextureAtlas> AssetManager::atlas(std::string_view name) const {
    if (auto found = getTextureAtlas(name)) {
        return found;
    }
    logError(fmt::format("the atlas \"{}\" is not loaded", name));
    return make<TextureAtlas>(std::string(name), TexturesByName{});
}

AssetManager& assets() {
    return lastingState<AssetManager>();
}

} // namespace iron
