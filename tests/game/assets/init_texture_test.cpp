/*
 * Plays one stage, moves on to another and checks that the first one's pictures have been freed
 * while the start-up pictures can still be found.
 */
#include "drive/fight.h"
#include "drive/hero_shortcut.h"
#include "platform/asset_manager.h"
#include "support/test_game.h"

namespace iron {
namespace {

TEST(InitTexture, TheNextRoadFreesAStagesPicturesAndKeepsTheStartUpSet) {
    TestGame game;
    drive::arriveAs(game, 0, 5);
    drive::enterStage(game, "level1");
    game.step(300); // Long enough for foes to come out of their pools.
    // Weak pointers watch the bitmaps without owning them; a shared pointer held here would keep
    // them alive and fail the test.
    std::map<std::string, std::weak_ptr<Bitmap>> pictures;
    for (const char* name : {"level1Background0", "level1long"}) {
        pictures[name] = assets().texture(name)->sharedBitmap();
    }
    pictures["Level1NiubingRun"] = assets().atlas("Level1NiubingRun")->getTextures().at(0)->sharedBitmap();

    drive::enterStage(game, "level4");
    for (const auto& [name, picture] : pictures) {
        EXPECT_TRUE(picture.expired()) << name;
    }
    EXPECT_EQ(assets().getTexture("level1long"), nullptr);
    EXPECT_NE(assets().getTexture("ditu"), nullptr);
    EXPECT_NE(assets().getTexture("backimg0000"), nullptr);
}

} // namespace
} // namespace iron
