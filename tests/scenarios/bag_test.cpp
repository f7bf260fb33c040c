/*
 * Works the bag, the wardrobe and the popup for another player's gear by pressing their buttons by
 * name, then checks lists, money and pictures. The bag tests run once for every place the screens
 * can be opened from, and most end by checking that the result was saved. Clothes are compared by
 * the regions their pictures take from the suit sheet, so a change of look shows without comparing
 * pixels. Pieces are put straight into the profile, before the screen that lists them is opened.
 */
#include "game/bag/equipment_actions.h"
#include "game/bag/rank_list_show.h"
#include "game/core/tip_util.h"
#include "game/net/answers.h"
#include "skeleton/armature.h"
#include "support/hero_game.h"

namespace iron {
namespace {

using testing::ElementsAre;

class BagScreens : public HeroScreens {
protected:
    /// Where in the suit sheet each picture of a figure comes from.
    static std::vector<Rect> clothesOf(const Container& figure) {
        std::vector<Rect> regions;
        for (const char* bone : {"帽子", "上衣", "sword"}) {
            regions.push_back(figure.getChildByName<Image>(bone)->texture()->pixels());
        }
        return regions;
    }

    // The figure on the open screen, as opposed to the hero in the world, whose clothes the next
    // method reads.
    std::vector<Rect> modelClothes() { return clothesOf(dynamic_cast<Container&>(*game.find("model"))); }
    static std::vector<Rect> heroClothes() { return clothesOf(*Consts::hero->itemData.myHero->display()); }
};

TEST_P(BagScreens, WearsStoresAndSellsFromTheBag) {
    const auto old = putOn(profile(), 21);
    const auto better = putInBag(profile(), 24, 1);
    putInBag(profile(), 47);
    const auto plain = heroClothes();
    openFromDrawer("btnpack");

    // This weapon is for another role, so wearing it is refused and it goes to the store instead.
    pressAll({"新兵关木刀", "穿上"});
    EXPECT_TRUE(game.sees("角色不符"));
    pressAll({"存仓", "扑风"});
    EXPECT_TRUE(game.sees("身上装备:6"));
    game.press("穿上");
    EXPECT_EQ(bags().usedArray[kSlotSword], better);
    // The piece taken off must return to the bag, and the one put on must leave it.
    EXPECT_THAT(bags().equipmentArray, ElementsAre(old));
    EXPECT_EQ(profile().additionalAttackPower, 40 + 28);

    // Fetches the other role's weapon from the store and sells the old sword for 1.
    pressAll({"ck", "新兵关木刀", "出仓", "zb", "新兵木剑", "出售"});
    EXPECT_EQ(profile().money(), 1);
    putInBag(profile(), 24, 2);
    game.press("allclear");
    EXPECT_TRUE(game.sees("出售所有装备将可获得:641元宝"));
    // Cancelling must sell nothing, and confirming sells the lot: 1 + 641 = 642. The third press
    // finds an empty bag.
    pressAll({"取消", "allclear", "确定", "allclear"});
    EXPECT_TRUE(game.sees("没有可出售装备"));
    EXPECT_EQ(profile().money(), 642);

    game.press("closebtn");
    EXPECT_NE(heroClothes(), plain);
    expectSaved();
}

TEST_P(BagScreens, RefusesAMoveIntoAFullListAndKeepsWhatItCannotShow) {
    for (int i = 0; i < kBagCapacity; ++i) {
        putInBag(profile(), 1);
        bags().repositoryArray.push_back(piece(2));
    }
    // One piece beyond the capacity: it gets no cell, but must still be there when the screen
    // closes.
    putInBag(profile(), 21);
    openFromDrawer("btnpack");
    EXPECT_EQ(game.find("新兵木剑"), nullptr);
    // Both lists are full, so a move is refused in either direction.
    pressAll({"kuang0", "存仓"});
    EXPECT_TRUE(game.sees("仓库已满"));
    pressAll({"ck", "kuang0", "出仓"});
    EXPECT_TRUE(game.sees("背包满了、出仓不了"));

    const Point cell = TestGame::centreOf(*game.find("kuang5"));
    // A swipe that starts on a piece must turn the page without opening it. The cell 18 places
    // further on then stands in the same column.
    game.drag(cell, cell - Point{450, 0});
    game.step(40);
    EXPECT_EQ(game.find("toolTip"), nullptr) << "a swipe opens nothing";
    EXPECT_NEAR(TestGame::centreOf(*game.find("kuang23")).x, cell.x, 1);

    game.press("closebtn");
    EXPECT_EQ(bags().equipmentArray.size(), kBagCapacity + 1);
    expectSaved();
}

TEST_P(BagScreens, OpensGemBoxes) {
    give(profile(), "Lv3魂石宝箱", 1);
    give(profile(), "Lv1魂石宝箱", 5);
    openFromDrawer("btnpack");
    pressAll({"cl", "Lv3魂石宝箱", "开启"});
    EXPECT_TRUE(game.sees("获得：3级"));
    pressAll({"Lv1魂石宝箱", "全部开启", "closebtn"});

    int gems = 0;
    for (const auto& stack : bags().specialArray) {
        EXPECT_EQ(stack->itemType, "魂石");
        gems += stack->number;
    }
    // One box opened singly and five opened together give six gems. They are added up by number
    // because equal gems may share a stack, and no box may be left over.
    EXPECT_EQ(gems, 6);
    expectSaved();
}

TEST_P(BagScreens, DressesTheModelAndTheHeroInWhatIsWorn) {
    putInBag(profile(), 18);
    putInBag(profile(), 60);
    putInBag(profile(), 63);
    openFromDrawer("btnjuese");
    const auto plain = modelClothes();
    game.press("helmet");
    EXPECT_TRUE(game.sees("未获得此类型装备"));

    pressAll({"coat", "kuang0", "穿上"});
    const auto armoured = modelClothes();
    EXPECT_NE(armoured, plain);
    pressAll({"suit", "武状元时装", "出售"});
    // Selling a suit that is not worn must leave the model as it was.
    EXPECT_EQ(modelClothes(), armoured);
    EXPECT_EQ(profile().money(), 1000);

    pressAll({"suit", "kuang0", "穿上"});
    EXPECT_NE(modelClothes(), armoured);
    game.press("onandoff");
    // With the suit switched to hidden, the armour beneath shows again.
    EXPECT_EQ(modelClothes(), armoured);
    pressAll({"suit", "卸下"});
    // Taking the suit off also clears the hidden state, so the next suit would be seen. The bag
    // then holds this one piece, as the other suit was sold and the armour is worn.
    EXPECT_FALSE(bags().isYinCang);
    EXPECT_EQ(bags().equipmentArray.size(), 1);

    pressAll({"bagDown", "closebtn"});
    EXPECT_EQ(heroClothes(), armoured);
    expectSaved();
}

TEST_P(BagScreens, ARenewalBelongsToItsOwnRequestAndPiece) {
    const auto first = putInBag(profile(), 60);
    const auto second = putInBag(profile(), 63);
    first->endTimer = second->endTimer = 4e12;
    openFromDrawer("btnpack");
    pressAll({"圣诞时装", "延长时效", "确定"});
    EXPECT_TRUE(game.sees("点券不足"));

    // Raises the count on this side only, so the request is sent and the server refuses it. The
    // end time must then stay as it was.
    saves().setTicket(kRenewalTickets); // The server knows better.
    pressAll({"延长时效", "确定"});
    game.waitFor("点券扣除失败");
    game.press("确定");
    saves().setTicket(0);
    earnTickets(kRenewalTickets);
    EXPECT_EQ(first->endTimer, 4e12);

    // The answer comes after the time-out, when another suit is already selected. It must extend
    // the suit it was asked for, and the tickets must be charged once.
    game.holdAnswers("ticket/minus");
    pressAll({"延长时效", "确定"});
    game.step(TipUtil::kWaitFrames);
    pressAll({"确定", "返回", "武状元时装"});
    game.releaseAnswers();
    game.step(2);
    EXPECT_EQ(first->endTimer, 4e12 + kRenewalMs);
    EXPECT_EQ(second->endTimer, 4e12);
    EXPECT_EQ(saves().ticket(), 0);
    expectSaved();
}

INSTANTIATE_TEST_SUITE_P(From, BagScreens, HeroScreens::places(), HeroScreens::placeName);

using PlayerDetail = HeroGame;

TEST_F(PlayerDetail, ShowsWhatCanBeBelievedOfARankRecord) {
    const auto popup = ChangeWorld::currentWorld->addChild(make<RankListShow>());
    // Mixes usable entries with an unknown piece, empty fields and a malformed gem. What can be
    // read is shown and the rest is passed over.
    popup->show({.userName = "云长",
                 .score = 4321,
                 .rank = 7,
                 .extra = "关羽|31|999$0$0$0$,,,,$0*52$1$77$0$Jiagongji2,x$5*|23|"});
    EXPECT_TRUE(game.sees("31 (关羽)"));
    pressAll({"sword", "3级攻击魂石"});
    EXPECT_TRUE(game.sees("开启魂石宝箱"));
    game.tap(kBesideEverything);
    // These actions belong to the player's own bag, so on another player's gear they must bring in
    // no money.
    pressAll({"出售", "穿上", "返回"});
    EXPECT_EQ(profile().money(), 0);

    // The same popup is filled again with a record that cannot be read, and nothing of the gear
    // shown before may linger.
    popup->show({.userName = "无名", .score = 0, .rank = 8, .extra = "no record at all"});
    EXPECT_EQ(game.find("青龙偃月刀"), nullptr);
    game.tap(kBesideEverything);
    EXPECT_FALSE(popup->visible);
}

} // namespace
} // namespace iron
