#include "drive/arena_shortcut.h"
#include "drive/commands.h"
#include "drive/fight.h"
#include "drive/hero_shortcut.h"
#include "drive/monkey.h"
#include "drive/player.h"
#include "drive/staging.h"
#include "game/account/game_save_and_load.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/goods/getspecial.h"
#include "game/hero/base_hero_entity.h"
#include "platform/runtime.h"
#include "support/test_game.h"

#include <fstream>

namespace iron {
namespace {

using namespace drive;

struct Start {
    const char* name;
    void (*reach)(Harness&);
};

constexpr Start kStarts[]{
    {"village", [](Harness&) {}},
    {"character", [](Harness& game) { openFromDrawer(game, "btnjuese"); }},
    {"bag", [](Harness& game) { openFromDrawer(game, "btnpack"); }},
    {"skills", [](Harness& game) { openFromDrawer(game, "btnskill"); }},
    {"smithy", [](Harness& game) { openFromDrawer(game, "btnduanzao"); }},
    {"settings", [](Harness& game) { openFromDrawer(game, "btnset"); }},
    {"shop", [](Harness& game) { openFromDrawer(game, "btnshop"); }},
    {"signIn", [](Harness& game) { game.press("btn_sign"); }},
    {"lottery", [](Harness& game) { game.press("btnlottery"); }},
    {"ranks", [](Harness& game) { game.press("btntop"); }},
    {"map", goToMap},
    {"lobby", enterLobby},
    {"duel", [](Harness& game) { enterLobby(game), startDuel(game, Consts::hero->data.rankOb()); }},
    {"stage", [](Harness& game) { enterStage(game, "level9", 1); }},
    {"dungeon", [](Harness& game) { enterStage(game, "fb4"); }},
    {"defeat", [](Harness& game) { enterStage(game, "fb5"), ChangeWorld::change(ChangeWorld::LOSE_WORLD); }},
    {"complete",
     [](Harness& game) {
         enterStage(game, "level2"), ChangeWorld::change(ChangeWorld::LEVELCOMPLETE_WORLD);
     }},
    {"title", [](Harness& game) { openFromDrawer(game, "btnset"), game.press("切换账号"); }},
};

/// For a longer run by hand: IRON_OATH_MONKEY_ROUNDS and IRON_OATH_MONKEY_SEED.
int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

/// Enough of everything that the screens' buttons do something.
void arriveRich(Harness& game, int role) {
    arriveAs(game, role, 40);
    for (const int reward : {1002, 1003, 1005, 1006, 1010, 1023, 1040, 1070, 2000, 2002}) {
        Getspecial::Savegoods(Getspecial::Getgoods(reward, 12), false);
    }
    for (const int piece : {1, 5, 21, 27, 47, 67, 87}) {
        Getspecial::Savegoods(Getspecial::Getgoods(piece, 1), false);
    }
    Getspecial::Savegoods(Getspecial::Getgoods(reward::kTickets, 3000));
    game.step(5);
}

class MonkeyPlay : public testing::TestWithParam<int> {};

TEST_P(MonkeyPlay, BreaksNothingAlwaysFindsAWayHomeAndLeavesSavesThatLoad) {
    constexpr int kFramesPerRound = 1000;
    const std::uint64_t seed = setting("IRON_OATH_MONKEY_SEED", 0) * 100 + GetParam();
    TestGame game({.seed = seed, .size = seed % 2 == 0 ? Size{1280, 720} : Size{960, 640}});
    for (int round = 0, rounds = setting("IRON_OATH_MONKEY_ROUNDS", 2); round < rounds && !Runtime::exiting();
         ++round) {
        SCOPED_TRACE(round);
        if (round % 8 == 0 || Consts::hero->data.level() < 10) {
            arriveRich(game, static_cast<int>(seed + round) % 3);
        }
        kStarts[GetParam()].reach(game);
        Monkey monkey(game, seed * 1000 + round, round % 2 == 1);
        monkey.play(kFramesPerRound);
        monkey.goHome();
        ASSERT_THAT(game.takeErrors(), testing::IsEmpty());
    }
    if (Runtime::exiting()) {
        return;
    }
    const std::string record = Consts::hero->data.rankOb();
    const std::string slot = Consts::saveIndex;
    openFromDrawer(game, "btnset");
    game.press("切换角色");
    continueCharacter(game, slot.back() - '1');
    EXPECT_EQ(Consts::hero->data.rankOb().substr(0, 12), record.substr(0, 12));
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyPlay, testing::Range<int>(0, std::size(kStarts)),
                         [](const auto& start) { return kStarts[start.param].name; });

TEST(Replay, TheSameSeedAndInputGiveTheSameGame) {
    const auto play = [] {
        TestGame game({.seed = 5});
        arriveRich(game, 1);
        enterStage(game, "level7", 1);
        fight(game, 1200);
        Monkey(game, 9, false).play(1500);
        return execute(game, "state") + execute(game, "tree");
    };
    const std::filesystem::path folder = makeTemporaryFolder();
    inEarlierRun([&] { std::ofstream(folder / "first") << play(); });
    std::ostringstream first;
    first << std::ifstream(folder / "first").rdbuf();
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(first.str() == play());
}

} // namespace
} // namespace iron
