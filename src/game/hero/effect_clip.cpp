/*
 * Turns atlas frames that share a name prefix into one-shot clips or a single picture; without a
 * match, firstFrame looks up the prefix itself as a name.
 */
#include "game/hero/effect_clip.h"

#include "platform/asset_manager.h"

namespace iron {

Ptr<Clip> makeEffectClip(std::string_view atlas, std::string_view prefix) {
    auto clip = make<Clip>(assets().atlas(atlas)->getTextures(prefix), kFramesPerSecond);
    clip->loop = false;
    return clip;
}

Ptr<Texture> firstFrame(const TextureAtlas& atlas, std::string_view prefix) {
    const Textures frames = atlas.getTextures(prefix);
    return frames.empty() ? atlas.texture(prefix) : frames.front();
}

} // namespace iron
