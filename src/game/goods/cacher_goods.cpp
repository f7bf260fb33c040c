/*
 * Looks up item pictures by key in one shared atlas, loaded on first use.
 */
#include "game/goods/cacher_goods.h"

#include "platform/asset_manager.h"

namespace iron {

namespace {

Ptr<TextureAtlas> icons;

} // namespace

void CacherGoods::init() {
    if (!icons) {
        icons = assets().atlas("equipment");
    }
}

Ptr<Texture> CacherGoods::get(std::string_view key) {
    // Lets callers skip init(); once loaded, this costs a null test.
    init();
    return icons->texture(key);
}

} // namespace iron
