/*
 * Checks what a hero gains from goods, a chest and an anger orb in a stage, and that the goods
 * made by id carry their icons. Apart from the icon test, each test empties the stage, brings the
 * object to the hero or lets it fall on him, and steps the game before comparing bag, money or
 * anger. Several frame counts are exact, so a changed lifetime or animation length fails here.
 */
#include "game/bag/equipment_actions.h"
#include "game/goods/anger.h"
#include "game/goods/baoxiang.h"
#include "game/goods/getspecial.h"
#include "game/goods/goods_drop.h"
#include "support/hero_game.h"

namespace iron {
namespace {

class Drops : public HeroGame {
protected:
    static Point atHero() { return Consts::hero->body().centre(); }
};

TEST_F(Drops, EveryRewardAndCatalogIdHasItsIcon) {
    int made = 0;
    for (int id = 0; id <= 3000; ++id) {
        if (const auto item = Getspecial::Getgoods(id, 1)) {
            EXPECT_EQ(item->makeIcon()->texture()->name(), item->iconKey) << id;
            ++made;
        }
    }
    // The sum is 191. Without it the loop would also pass if Getgoods found nothing at all, since
    // ids without goods are skipped.
    EXPECT_EQ(made, 118 + 23 + 42 + 7 + 1);

    Getspecial::Savegoods(Getspecial::Getgoods(1047, 1));
    game.step();
    EXPECT_TRUE(game.sees("没有找到要保存的物品"));
}

// The piece is in the bag once isPickUp is set, while the drop rises on for 35 frames, 140 units
// in all. The sale takes the piece away under a drop still on screen.
TEST_F(Drops, ATakenPieceCanBeSoldWhileItsIconStillRises) {
    enterEmptyStage();
    const auto drop = GoodsDrop::drop(piece(24, 2), atHero());
    game.stepUntil([&] { return drop->isPickUp; }, "the pick-up");
    const double takenAt = drop->y;
    sellHandler(profile(), *bags().equipmentArray.at(0));
    EXPECT_EQ(profile().money(), 640);
    game.step(34);
    EXPECT_NE(drop->world, nullptr);
    game.step();
    EXPECT_EQ(drop->world, nullptr);
    EXPECT_EQ(drop->y, takenAt - 140);
    EXPECT_TRUE(bags().equipmentArray.empty());
}

// The full bag holds back only the sword: gold and star stones dropped at the same spot are still
// taken.
TEST_F(Drops, AFullBagLeavesAPieceLyingUntilItVanishes) {
    enterEmptyStage();
    for (int i = 0; i < kBagCapacity; ++i) {
        putInBag(profile(), 1);
    }
    const auto sword = GoodsDrop::drop(piece(21), atHero());
    GoodsDrop::drop(Getspecial::Getgoods(reward::kGold, 25), atHero());
    GoodsDrop::drop(Getspecial::Getgoods(1002, 2), atHero());
    game.step(GoodsDrop::kLifeFrames - 1);
    EXPECT_EQ(profile().money(), 25);
    EXPECT_EQ(bags().countOf(material::StarStone), 2);
    EXPECT_NEAR(sword->bounds().bottom(), Consts::hero->body().bottom(), 6);
    EXPECT_NE(sword->world, nullptr);
    game.step();
    EXPECT_EQ(sword->world, nullptr);
    EXPECT_EQ(bags().equipmentArray.size(), kBagCapacity);
}

// Landing and opening fall in separate frames. The money is read on opening and again 61 frames
// later, when the chest is gone, so a second payout would show.
TEST_F(Drops, AChestOpensOnceAfterItHasLanded) {
    enterEmptyStage();
    Consts::ENEMYXML = 11; // Its pool holds nothing but gold.
    const auto chest = make<Baoxiang>();
    chest->moveTo({atHero().x, -100});
    ChangeWorld::currentWorld->add(chest);
    game.stepUntil([&] { return chest->hasLanded(); }, "the landing");
    EXPECT_FALSE(chest->isOpen());
    game.step();
    const int won = profile().money();
    EXPECT_GE(won, 1000);
    EXPECT_TRUE(game.sees("元宝*" + std::to_string(won)));
    const std::vector<Node*> shown = game.visibleNodes();
    const auto card = std::ranges::find_if(shown, [](const Node* node) {
        const auto* picture = dynamic_cast<const Image*>(node);
        return picture && picture->texture()->name() == "pai0009";
    });
    ASSERT_NE(card, shown.end());
    EXPECT_GE(drive::Harness::boundsOf(**card).y, 0) << "the card shows whole, below the top of the screen";
    game.step(60);
    EXPECT_NE(chest->world, nullptr);
    game.step();
    EXPECT_EQ(chest->world, nullptr);
    EXPECT_EQ(profile().money(), won);
    expectSaved();
}

TEST_F(Drops, AnOrbGivesAngerAndLeavesTheCountHoweverItGoes) {
    enterEmptyStage(1);
    BaseWorld& stage = *ChangeWorld::currentWorld;
    game.stepUntil([&] { return stage.angernum == 8; }, "eight orbs");
    const auto orb = stage.getChildByName<Anger>("angerOrb");
    profile().setCurrentAP(0);
    orb->moveTo(atHero());
    game.step();
    EXPECT_NEAR(profile().currentAP(), 100.0 / 6, 1e-9);
    EXPECT_EQ(stage.angernum, 7);

    // The seven orbs nobody took must leave the count too when the stage ends.
    stage.end();
    stage.updateLists();
    EXPECT_EQ(stage.angernum, 0);
}

} // namespace
} // namespace iron
