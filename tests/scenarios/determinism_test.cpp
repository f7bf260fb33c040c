#include "drive/commands.h"
#include "drive/player.h"
#include "game/core/consts.h"
#include "game/net/user_data_service.h"
#include "support/test_game.h"
#include "wire/save_text.h"

#include <fstream>

namespace iron {
namespace {

using namespace drive;

/// A fight in the first stage by keys and touches, and then a bot's, as lines for the driver.
constexpr std::string_view kFight[]{
    "key D down",
    "step 40",
    "key J down",
    "step 4",
    "key J up",
    "step 2",
    "key J down",
    "step 3",
    "key J up",
    "step 20",
    "key K down",
    "step 2",
    "key K up",
    "step 30",
    "key U down",
    "step 1",
    "key U up",
    "step 60",
    "key D up",
    "key A down",
    "step 25",
    "key A up",
    "key L down",
    "step 1",
    "key L up",
    "step 45",
    "tap 120 560",
    "step 10",
    "touch 2 down 880 560",
    "step 8",
    "touch 2 up 880 560",
    "key SPACE down",
    "step 1",
    "key SPACE up",
    "step 40",
    "fight 300",
};

/// What the server stores for the account, as the game asks for it.
std::string storedSave(Harness& game) {
    const Owner asker;
    std::optional<std::string> text;
    UserDataService::ToQueryUserData(Consts::uid,
                                     asker.guard([&text](const std::optional<UserDataAnswer>& answer) {
                                         text = answer ? answer->Data.value_or("") : "no answer";
                                     }));
    game.stepUntil([&text] { return text.has_value(); }, "the stored save");
    return *text;
}

/// From the title screen: a new account and hero, the map, the first stage fought, and back to the village,
/// which saves.
std::string playFromTheTitle() {
    TestGame game({.seed = 77});
    typeLogin(game, "steady", "steady-hand");
    createCharacter(game, 0, 1);
    goToMap(game);
    chooseLevel(game, 1);
    std::string answers;
    for (const std::string_view line : kFight) {
        answers += execute(game, std::string(line)) + '\n';
    }
    openFromDrawer(game, "btnset");
    game.press("返回小镇");
    game.waitForWorld(ChangeWorld::VILLAGE_WORLD);
    game.step(30);
    return answers + execute(game, "state") + '\n' + storedSave(game);
}

TEST(Determinism, TheSameSeedAndScriptFromTheTitleEndInTheSameStateAndSave) {
    const std::filesystem::path folder = makeTemporaryFolder();
    inEarlierRun([&] { std::ofstream(folder / "first") << playFromTheTitle(); });
    std::ostringstream first;
    first << std::ifstream(folder / "first").rdbuf();
    std::filesystem::remove_all(folder);

    const std::string second = playFromTheTitle();
    EXPECT_THAT(second, testing::Not(testing::HasSubstr("\"ok\":false")));
    EXPECT_THAT(second, testing::HasSubstr(R"("world":"WorldVillage")"));
    EXPECT_TRUE(wire::getReallyData(second.substr(second.rfind('\n') + 1)).has_value())
        << "no save was stored";
    EXPECT_EQ(first.str(), second);
}

} // namespace
} // namespace iron
