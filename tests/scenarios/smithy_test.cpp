/*
 * Drives the smithy through its buttons as a player would and checks what each service takes,
 * gives and stores. The fixture opens the screen from the drawer. A test then dresses the hero or
 * fills the bags, presses buttons by name or caption, and reads the result from the texts on
 * screen and from the shared profile, bags and save object. Steps paid in gold are checked right
 * after the press. Steps paid in tickets depend on a server answer, so those tests wait for it or
 * hold it back to make it arrive late.
 */
#include "game/core/tip_util.h"
#include "game/goods/gem.h"
#include "support/hero_game.h"

namespace iron {
namespace {

class Smithy : public HeroScreens {
protected:
    // The base set-up has to come first, because the drawer can be opened only once its hero
    // stands in the game.
    void SetUp() override {
        HeroScreens::SetUp();
        openFromDrawer("btnduanzao");
    }
};

TEST_P(Smithy, KeepsItsServicesFromAYoungOrEmptyHandedHero) {
    game.press("jjcurkuang");
    EXPECT_TRUE(game.sees("身上没有可以强化的装备"));
    pressAll({"hc", "hccurkuang"});
    EXPECT_TRUE(game.sees("没有可用的魂石"));
    profile().setLevel(9);
    game.press("sx");
    EXPECT_TRUE(game.sees("10级后开启"));
    EXPECT_NE(game.find("hcbtn"), nullptr);
}

TEST_P(Smithy, AdvancesForGold) {
    putOn(profile(), 21, 2, 3);
    putOn(profile(), 130);
    // The gold must come out at exactly zero: the three presses of jjbtn may together charge 620,
    // no more and no less, for taking the sword from id 21 to id 22 at index 0.
    profile().setMoney(620);
    pressAll({"jjcurkuang", "旭日之铜臂头盔"});
    EXPECT_TRUE(game.sees("此装备为收集装备、不能进阶"));
    pressAll({"jjcurkuang", "新兵木剑"});
    EXPECT_TRUE(game.sees("斩铁剑(名器)"));
    pressAll({"jjbtn", "jjbtn", "jjcurkuang", "斩铁剑", "jjbtn"});
    EXPECT_EQ(bags().usedArray[kSlotSword]->data->id, 22);
    EXPECT_EQ(bags().usedArray[kSlotSword]->index, 0);
    EXPECT_EQ(profile().money(), 0);
    expectSaved();
}

TEST_P(Smithy, ForgesUpToTheCapAndPaysForFailures) {
    const auto sword = putOn(profile(), 21);
    // One ticket forging adds 5, so 23 becomes 28. The later one from 28 stops at the cap of 30
    // instead of reaching 33. Each costs 20 tickets and the refused press at the cap costs none,
    // which leaves 60 - 20 - 20 = 20.
    sword->forging = 23;
    profile().setMoney(50'000);
    earnTickets(60);
    pressAll({"dz", "djdjbtn"});
    game.waitFor("xiaoguo1");
    game.waitFor("xiaoguo2");
    EXPECT_TRUE(game.sees("28/30"));

    sword->forging = 10;
    int presses = 0;
    // The outcome of a gold forging varies, so the loop presses until a failure shows, at most
    // four times. The failing press is counted too, so the sum below proves that a failure also
    // costs its 1000 gold.
    for (; !game.sees("锻造失败") && presses < 4; ++presses) {
        game.press("ybbtn");
    }
    EXPECT_TRUE(game.sees("锻造失败"));
    EXPECT_EQ(profile().money(), 50'000 - 1000 * presses);

    sword->forging = 28;
    game.press("djdjbtn");
    game.waitFor("30/30");
    game.press("djdjbtn");
    EXPECT_TRUE(game.sees("锻造已达上限"));
    EXPECT_EQ(saves().ticket(), 20);
    expectSaved();
}

TEST_P(Smithy, LateForgingsKeepTheirOwnGainsAndFollowTheWeapon) {
    putOn(profile(), 21);
    profile().setMoney(510);
    saves().setTicket(20); // The server knows better.
    pressAll({"dz", "djdjbtn"});
    game.waitFor("点券扣除失败");
    game.press("确定");
    // Drops the made-up balance before real tickets are earned. The refused payment must have left
    // the sword at 0.
    saves().setTicket(0);
    earnTickets(40);
    EXPECT_EQ(bags().usedArray[kSlotSword]->forging, 0);

    game.holdAnswers("ticket/minus");
    // Each round lets the wait time out and dismisses its box, so that a second forging can be
    // ordered while the first is still unanswered.
    for (int request = 0; request < 2; ++request) {
        game.press("djdjbtn");
        game.step(TipUtil::kWaitFrames);
        game.press("确定");
    }
    // The sword advances to index 1 while both answers are outstanding. When they arrive, each
    // must add its own 5 to the advanced sword, making 10.
    pressAll({"jj", "jjcurkuang", "新兵木剑", "jjbtn", "closebtn"});
    game.releaseAnswers(true);
    game.step(2);
    EXPECT_EQ(bags().usedArray[kSlotSword]->index, 1);
    EXPECT_EQ(bags().usedArray[kSlotSword]->forging, 10);
    expectSaved();
}

TEST_P(Smithy, AForgingConfirmedWhileTheGameExitsIsSaved) {
    const auto sword = putOn(profile(), 21);
    earnTickets(20);
    game.holdAnswers("ticket/minus");
    pressAll({"dz", "djdjbtn"});
    // The answer arrives after the quit, and its gain of 5 must still reach both the sword and the
    // stored save.
    game.quit();
    game.releaseAnswers();
    game.step(2);
    EXPECT_EQ(sword->forging, 5);
    expectSaved();
}

TEST_P(Smithy, RaisesAndLosesStars) {
    const auto coat = putOn(profile(), 2);
    give(profile(), material::StarStone, 1);
    give(profile(), material::Luckycharm, 9);
    give(profile(), material::PaulCharm, 1);
    pressAll({"sx", "xyjia"});
    EXPECT_TRUE(game.sees("放入要升星的装备"));
    // The fifth press of xyjia adds no charm, as the rate is full after four: 9 - 4 leaves the 5
    // counted below.
    pressAll({"sxcurkuang", "新兵粗布衣", "xyjia", "xyjia", "xyjia", "xyjia", "xyjia"});
    EXPECT_TRUE(game.sees("100%"));
    pressAll({"sxbtn", "sxbtn", "xyjia"});
    EXPECT_TRUE(game.sees("升星石不够"));
    EXPECT_EQ(coat->starLevel, 1);
    EXPECT_EQ(bags().countOf(material::Luckycharm), 5);

    coat->starLevel = 8;
    give(profile(), material::StarStone, 120);
    // With baodikuang chosen, a failed attempt leaves all 8 stars. The next attempt goes without
    // it and loses some, and the message must name the loss that really happened.
    pressAll({"baodikuang", "sxbtn"});
    EXPECT_EQ(coat->starLevel, 8);
    game.press("sxbtn");
    EXPECT_TRUE(game.sees("升星失败,并且降低" + std::to_string(8 - coat->starLevel) + "颗星"));
    expectSaved();
}

TEST_P(Smithy, UnlocksInlaysAndRemoves) {
    const auto sword = putOn(profile(), 23, 1);
    give(profile(), "1级生命魂石", 1);
    give(profile(), "2级生命魂石", 1);
    pressAll({"xq", "zbkuang", "勇气之刃", "lock2"});
    EXPECT_TRUE(game.sees("元宝不足、需要10000元宝解锁"));
    // The first socket has no lock to open, unlike the two that are unlocked below.
    EXPECT_EQ(game.find("lock0"), nullptr);

    profile().setMoney(50'000);
    // Cancelling leaves the lock closed, so lock2 has to be pressed again before it can be
    // confirmed.
    pressAll(
        {"确定", "lock2", "取消", "lock2", "确定", "lock1", "确定", "hunshicao1", "1级生命魂石", "嵌入"});
    EXPECT_EQ(sword->stoneArr[1], "Jiahp0");
    expectSaved();
    pressAll({"hunshicao1", "拆除"});
    EXPECT_EQ(sword->stoneArr[1], "Jiahp0") << "the gold is spent";
    game.tap(kBesideEverything);

    // Socket 1 already holds a life gem, so a second one is refused even though its level differs.
    pressAll({"hunshicao2", "2级生命魂石"});
    EXPECT_TRUE(game.sees("同种类型魂石只能嵌入1个"));
    game.tap(kBesideEverything);
    game.tap(kBesideEverything);
    EXPECT_EQ(game.find("hunshicao1"), nullptr);

    profile().setMoney(500);
    pressAll({"zbkuang", "勇气之刃", "hunshicao1", "拆除"});
    EXPECT_FALSE(game.sees("附加1%生命"));
    EXPECT_EQ(bags().countOf("1级生命魂石"), 1);
    expectSaved();
}

TEST_P(Smithy, ComposesEvenTheLastOfManyStacks) {
    // Every kind and level gets a stack of four, from the highest level down, so the level 1 gems
    // lie far down the list and have to be dragged into view.
    for (int level = kMaxGemLevel; level > 0; --level) {
        for (const GemKind kind : kGemKinds) {
            bags().setMeteria2Special(Gem(kind, level, 4));
        }
    }
    profile().setMoney(200);
    pressAll({"hc", "hccurkuang", "7级暴击魂石", "btn", "hcbtn", "hccurkuang"});
    for (int swipe = 0; swipe < 3; ++swipe) {
        game.drag({640, 500}, {640, 150});
        game.step(40);
    }
    pressAll({"1级移速魂石", "btn", "hcnextkuang"});
    EXPECT_EQ(game.find("btn"), nullptr);
    game.tap(kBesideEverything);
    // Four level 1 gems make one of level 2, so that stack grows from 4 to 5 and the level 1 stack
    // disappears. The second press finds nothing left to compose.
    pressAll({"hcbtn", "hcbtn"});
    EXPECT_EQ(bags().findStack("1级移速魂石"), nullptr);
    EXPECT_EQ(bags().countOf("2级移速魂石"), 5);
    EXPECT_EQ(profile().money(), 0);
    expectSaved();
}

INSTANTIATE_TEST_SUITE_P(From, Smithy, HeroScreens::places(), HeroScreens::placeName);

} // namespace
} // namespace iron
