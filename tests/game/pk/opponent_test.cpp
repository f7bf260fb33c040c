/*
 * Checks the computer-played opponent of the arena, from the text record he is built from to the
 * duel and its rewards. Records are parsed, made into heroes and, in some cases, written out again
 * for comparison. The first half sets him in a bare yard to time his chasing and casting; the
 * arena cases play a real duel with its lantern, bombs and ending. He is reached through a shared
 * pointer in PkConsts, which must be filled before a case touches him.
 */
#include "drive/arena_shortcut.h"
#include "game/goods/base_goods.h"
#include "game/goods/goods_drop.h"
#include "game/hero/rank_record.h"
#include "game/pk/hero_ai.h"
#include "game/pk/pk_consts.h"
#include "game/pk/pk_end_entitydo.h"
#include "game/pk/rank_rewards.h"
#include "support/mutation.h"
#include "support/yard.h"
#include "wire/tables.h"

#include <pugixml.hpp>

namespace iron {
namespace {

using enum HeroActivityConsts;

/// Nothing worn, and the five skills that are cast at those levels.
std::string plainRecord(int role, int level, std::string_view skillLevels = "0|0|0|0|0") {
    // The run of bars holds the places of fields left empty, so dropping one would shift the skill
    // levels into another field.
    return std::string(heroRole(role).name) + "|" + std::to_string(level) + "||0||||||||||" +
           std::string(skillLevels) + "|";
}

BaseHeroEntity& opponent() {
    // Needs an opponent to be set: the pointer is followed without a check.
    return *PkConsts::pk1v1Hero;
}

/// An opponent in the yard, that far to the right of the player, with no bombs to disturb him.
void addOpponent(Yard& yard, const std::string& record, double distance) {
    // Comes first, so that a case can add one opponent after another without keeping the state of
    // the last.
    PkConsts::clear();
    PkConsts::pk1v1Hero = makeOpponent(parseRankRecord(record), "陪练");
    opponent().initSkills();
    opponent().moveTo({yard.hero().x + distance, yard.hero().y});
    ChangeWorld::currentWorld->add(PkConsts::pk1v1Hero);
}

std::vector<std::string> houseRecords() {
    pugi::xml_document table;
    // The copy gives load_string the zero-terminated text it needs.
    table.load_string(std::string(wire::table("house_opponents")).c_str());
    std::vector<std::string> records;
    for (const pugi::xml_node row : table.document_element().children())
        records.emplace_back(row.attribute("record").value());
    return records;
}

TEST(Opponent, IsRebuiltWithTheStrengthOfTheHeroThatWroteTheRecord) {
    TestGame game;
    for (int role = 0; role < kRoleCount; ++role) {
        drive::arriveAs(game, role, 28);
        const std::string record = Consts::hero->data.rankOb();
        // A round trip: what the rebuilt hero writes must equal what he was read from, so a
        // strength lost on the way shows as a difference.
        EXPECT_EQ(makeOpponent(parseRankRecord(record), "1")->data.rankOb(), record);
    }
}

TEST(Opponent, TheHousesOwnAreTrueRecordsFromWeakToStrong) {
    const TestGame game;
    int lastLevel = 0;
    for (const std::string& record : houseRecords()) {
        const auto hero = makeOpponent(parseRankRecord(record), "house");
        ASSERT_TRUE(hero) << record;
        // All but the bouts won and lost, which an opponent is not given.
        const std::string rebuilt = hero->data.rankOb();
        // Cuts the rebuilt record at its last pair of zeros, the bouts won and lost, and expects
        // what stands before it at the start of the original.
        EXPECT_THAT(record, testing::StartsWith(rebuilt.substr(0, rebuilt.rfind("|0|0|"))));
        // Strictly rising, so two house opponents of the same level would fail as well.
        EXPECT_GT(hero->data.level(), lastLevel) << record;
        lastLevel = hero->data.level();
    }
}

TEST(Opponent, MangledRecordsGiveASoundHeroOrNone) {
    const TestGame game;
    const auto records = houseRecords();
    // A fixed seed, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        const std::string record = mutated(records[random() % records.size()], random);
        // Refusing a record is a valid outcome; the checks apply to the heroes that are built.
        if (const auto hero = makeOpponent(parseRankRecord(record), "1")) {
            EXPECT_GT(hero->data.totalHP(), 0) << record;
            // One infinite or undefined term would spoil the sum, so a single test covers the
            // three.
            EXPECT_TRUE(std::isfinite(hero->data.attack() + hero->data.defense() + hero->data.speed()))
                << record;
        }
    }
}

TEST(Opponent, ChasesSwingsAndJumpsAfterThePlayer) {
    Yard yard(kRoleGuan, 30);
    addOpponent(yard, plainRecord(kRoleGuan, 1), 500);
    yard.step(10);
    EXPECT_EQ(opponent().itemData.HeroMove, RUN);
    // He stands 500 to the right, so facing the player means facing left.
    EXPECT_FALSE(opponent().itemData.isRihgt);
    yard.stepUntil([&] { return yard.data().currentHP() < yard.data().totalHP(); }, "his first hit", 120);

    yard.hero().iAmSuperMan = true;
    // A ledge from 200 left of the player to 30 right of him. The next line lifts him above it,
    // and the opponent has to jump twice to follow.
    ChangeWorld::currentWorld->add(make<GroundBlock>(Rect{yard.hero().x - 200, 200, 230, 20}));
    yard.hero().y = 0;
    yard.stepUntil([] { return opponent().itemData.HeroJump == DOUBLE_JUMP; }, "his double jump", 120);
}

TEST(Opponent, WaitsOutHisCooldownsFromEntering) {
    Yard yard(kRoleLiu);
    Consts::selectDifficult = 3; // Where the player has none.
    struct Case {
        int role;
        const char* skills;
        int firstFrame;
    };
    // The number is the frame of the first cast: 151 means 150 frames of waiting, five seconds.
    // For the same skill of kRoleZhang, level 3 waits 100 frames and level 2 waits 400.
    for (const Case each : {Case{kRoleLiu, "0|1|0|0|0", 151},
                            {kRoleGuan, "0|0|1|0|0", 751},
                            {kRoleZhang, "0|0|3|0|0", 101},
                            {kRoleZhang, "0|0|2|0|0", 401}}) {
        yard.bring(each.role);
        addOpponent(yard, plainRecord(each.role, 30, each.skills), 600);
        opponent().data.additionalMoveSpeed = -5; // Never near enough to swing.
        // Stops one frame short, so that a cast coming too early and one coming too late both
        // fail.
        yard.step(each.firstFrame - 1);
        EXPECT_FALSE(opponent().isCasting()) << each.skills;
        yard.step();
        EXPECT_TRUE(opponent().isCasting()) << each.skills;
        // The levels in the record belong to the opponent; the player of the same role must not
        // gain them.
        EXPECT_EQ(yard.hero().skill(yard.hero().role().buffSlot).level, 0);
    }
}

TEST(Opponent, KeepsHisAngerUntilHalfDeadAndNeverCastsItUnlearned) {
    Yard yard(kRoleLiu, 99);
    for (const bool learned : {false, true}) {
        addOpponent(yard, plainRecord(kRoleLiu, 1, learned ? "0|0|0|0|1" : "0|0|0|0|0"), 600);
        yard.step(5);
        // Full anger alone is not enough: at 55 HP he holds it back, and one HP less releases it,
        // provided the fifth skill is learned.
        opponent().data.setCurrentAP(100);
        opponent().data.setCurrentHP(55);
        yard.step(5);
        EXPECT_FALSE(opponent().isCasting());
        opponent().data.setCurrentHP(54);
        yard.step(2);
        EXPECT_EQ(opponent().isCasting(), learned);
    }
}

class Arena : public testing::Test {
protected:
    Arena() {
        drive::arriveAs(game, kRoleLiu, 1);
        Consts::hero->data.setLevel(20); // 1060 HP, 660 MP, defence 38.
        drive::enterLobby(game);
        drive::startDuel(game, plainRecord(kRoleLiu, 99));
        // Has to follow startDuel, which puts the opponent in place. The slowdown keeps him from
        // walking up to the player.
        opponent().data.additionalMoveSpeed = -5;
    }

    TestGame game;
};

TEST_F(Arena, TheLanternFallsAtTheThirdHitAndLeavesAPotion) {
    Consts::hero->iAmSuperMan = opponent().iAmSuperMan = true;
    auto& lantern = dynamic_cast<EnemyManager&>(*ChangeWorld::currentWorld->getType("enemy").at(0));
    const auto& goods = [] { return ChangeWorld::currentWorld->getType("goods"); };
    EXPECT_EQ(ChangeWorld::currentWorld->getChildIndex(lantern),
              ChangeWorld::currentWorld->getChildIndex(*ChangeWorld::currentWorld->getType("WALL").at(0)) - 2)
        << "it lies behind the backdrop";
    // He has to be in view and in the upper part of the scene before hits are dealt.
    game.stepUntil([&] { return lantern.visible && lantern.y < 200; }, "the lantern");
    for (int hit = 0; hit < 3; ++hit) {
        // Checked before each hit, so a potion falling after the first or second would be noticed.
        EXPECT_TRUE(goods().empty());
        lantern.MosterState(EnemyManager::BEATTACK, 1);
        lantern.MosterState(EnemyManager::BEATTACK, 1); // Lost while it reels.
        // Long enough for the reeling to end, so that the next hit counts again.
        game.step(22);
    }
    ASSERT_EQ(goods().size(), 1U);
    EXPECT_THAT(dynamic_cast<GoodsDrop&>(*goods().front()).goods->number, testing::AnyOf(353, 220));
    EXPECT_FALSE(lantern.visible);
}

TEST_F(Arena, ABombHurtsOnceADrop) {
    // Far off, so that his blows do not mix with the bomb's.
    opponent().x = 2500;
    Ptr<TBEntity> bomb;
    // Keeps the last bomb found and removes the others, so that a loss of HP can come from one
    // bomb alone.
    for (const auto& entity : ChangeWorld::currentWorld->getType("null")) {
        if (entity->name != "PKBomb")
            continue;
        if (bomb)
            ChangeWorld::currentWorld->remove(bomb);
        bomb = entity;
    }
    ASSERT_TRUE(bomb);
    // Waiting for it to vanish first makes sure the drop is seen from its beginning, not joined
    // halfway.
    game.stepUntil([&] { return !bomb->visible; }, "a lull");
    game.stepUntil([&] { return bomb->visible; }, "a drop");
    Consts::hero->data.setCurrentHP(1000);
    // Moves the falling bomb over the player, wherever it was about to land.
    bomb->x = Consts::hero->body().centre().x - 150;
    game.step(10);
    EXPECT_EQ(Consts::hero->data.currentHP(), 1000) << "still falling";
    game.step(30);
    // Force 300 less defence 38 takes 262 and leaves 738. A second hit within the same drop would
    // leave less.
    EXPECT_EQ(Consts::hero->data.currentHP(), 1000 - (300 - 38));
}

TEST_F(Arena, EndsCleanlyInTheMiddleOfTheOpponentsCast) {
    Consts::hero->data.setCurrentHP(0);
    game.stepUntil(PKEndEntitydo::isDecided, "the result");
    // Starts the cast well after the result is known, while the duel is still on its way out.
    game.step(90);
    opponent().skill(SkillSlot::Anger).level = 1;
    ASSERT_TRUE(opponent().skill(SkillSlot::Anger).play());
    // A weak pointer does not keep him alive, so its expiry shows that nothing, the running cast
    // included, still holds him.
    const std::weak_ptr<BaseHeroEntity> gone = PkConsts::pk1v1Hero;
    game.waitFor("heroinfotxt");
    EXPECT_TRUE(gone.expired());
    // The loss is entered once, although the duel went on running after it was decided.
    EXPECT_EQ(Consts::hero->data.pk1Vs1Lost, 1);
}

TEST(RankReward, FollowsThePlaceOnTheLadder) {
    // Neighbouring places test the borders from both sides: 5 and 6, 10 and 11, 100 and 101, 10000
    // and 10001. Place 0 earns nothing, and from 101 on the second item is gone.
    const std::pair<int, std::vector<int>> cases[]{{0, {}},           {1, {100000, 2}}, {5, {60000, 1}},
                                                   {6, {50000, 1}},   {10, {50000, 1}}, {11, {25000, 1}},
                                                   {100, {25000, 1}}, {101, {10000}},   {1001, {2500}},
                                                   {10000, {2500}},   {10001, {}}};
    for (const auto& [place, expected] : cases) {
        std::vector<int> counts;
        for (const auto& item : dailyRankReward(place))
            counts.push_back(item->number);
        EXPECT_EQ(counts, expected) << place;
    }
}

} // namespace
} // namespace iron
