#pragma once

#include "platform/display.h"

namespace iron {

/// What each loading road queues, what it releases first, and the displays that are built once per screen.
class InitTexture {
public:
    // One queue builder for each road. All begin with `dispose`.
    static void ininBegin();
    static void initSecond();
    static void initreSecond();
    static void initSelectLevel();
    static void initLevel();

    /// Releases what belongs to the screen that was left.
    static void dispose();
    /// Releases what belongs to the character, on a switch of account or character.
    static void disposeAll();

    /// The atlas of a foe's clip. A missing one logs an error and is empty.
    static Ptr<TextureAtlas> getSmallTextureMovie(const std::string& name);

    /// The strip of the stage `Consts::level`. Whoever shows it takes it off again undisposed.
    static Ptr<Container> LevelBackground();
    /// That stage's far view.
    static Ptr<Texture> LevelLongShottexture();
    /// The pictures of the intro banners.
    static Ptr<TextureAtlas> levelStory();
    /// The village with its portal, notice board and three buttons.
    static Ptr<Container> villageSprite();
};

} // namespace iron
