#include "common/scratch_folder.h"
#include "drive/arena_shortcut.h"
#include "drive/campaign.h"
#include "drive/fight.h"
#include "drive/hero_shortcut.h"
#include "game/account/game_save_and_load.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/goods/meteria.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"
#include "game/stage/enemy_appear_point.h"
#include "platform/device_clock.h"
#include "server/http_server.h"
#include "server/local_server.h"
#include "support/nginx.h"
#include "support/test_game.h"

#include <chrono>
#include <cstdlib>

namespace iron {
namespace {

constexpr int kMostFrames = 30000;

struct Outing {
    std::string stage;
    int mode;
    int tier;
    int role;
    int level;
};

void PrintTo(const Outing& run, std::ostream* out) {
    *out << run.stage << (run.stage == "fb5" ? "_tier" : "_mode")
         << (run.stage == "fb5" ? run.tier : run.mode);
}

/// Every stage in every mode and tier. The heroes take turns, so that each plays every level and every mode.
std::vector<Outing> campaign() {
    // The level of a hero who is ready for it, in modes 1, 2 and 3.
    constexpr int kLevels[10][3]{{5, 3, 8},    {10, 8, 12},  {16, 12, 20}, {24, 18, 28}, {30, 24, 35},
                                 {36, 30, 44}, {44, 36, 50}, {55, 42, 60}, {75, 55, 90}, {90, 65, 100}};
    std::vector<Outing> runs;
    for (int level = 1; level <= 10; ++level) {
        for (int mode = 1; mode <= 3; ++mode)
            runs.push_back(
                {fmt::format("level{}", level), mode, 1, (level + mode) % 3, kLevels[level - 1][mode - 1]});
    }
    runs.insert(runs.end(), {{"fb2", 2, 1, 1, 15},
                             {"fb3", 2, 1, 2, 60},
                             {"fb4", 2, 1, 2, 70},
                             {"fb5", 2, 1, 0, 40},
                             {"fb5", 2, 2, 1, 55},
                             {"fb5", 2, 3, 2, 70}});
    return runs;
}

class Campaign : public testing::TestWithParam<Outing> {};

TEST_P(Campaign, TheBotFightsThroughEveryWaveAndTakesTheExit) {
    const Outing& run = GetParam();
    TestGame game;
    drive::arriveAs(game, run.role, run.level);
    drive::enterStage(game, run.stage, run.mode, run.tier);
    const Ptr<BaseWorld> stage = ChangeWorld::currentWorld;
    const int lastScreen = stage->_sendEnemyPoint.back()->stopPointIdx();

    // The boss must not come before every earlier wave is out.
    const auto skippedAWave = [&] {
        const auto& points = stage->_sendEnemyPoint;
        return stage->maxEnemiesPerScreen == 0 && !points.empty() &&
               points.front()->stopPointIdx() < lastScreen;
    };
    // The bot never dodges, so it gets the three revives that a player has each day.
    drive::FightResult result = drive::fight(game, kMostFrames, skippedAWave);
    for (int revives = 0; revives < 3 && result.outcome == drive::Outcome::Defeated; ++revives) {
        game.press("复活");
        game.waitForWorld(stage->name);
        result = drive::fight(game, kMostFrames, skippedAWave);
    }
    EXPECT_EQ(drive::outcomeName(result.outcome), "cleared") << "after " << result.frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(, Campaign, testing::ValuesIn(campaign()), testing::PrintToStringParamName());

TEST(Bot, WinsADuelWithAWeakerHeroAndLosesOneWithAStronger) {
    TestGame game;
    drive::arriveAs(game, kRoleGuan, 10);
    const std::string weaker = Consts::hero->data.rankOb();
    drive::arriveAs(game, kRoleLiu, 90);
    const std::string stronger = Consts::hero->data.rankOb();
    drive::arriveAs(game, kRoleZhang, 30);
    drive::enterLobby(game);

    drive::startDuel(game, weaker);
    EXPECT_EQ(drive::fight(game, kMostFrames).outcome, drive::Outcome::Cleared);
    game.waitForWorld(Consts::PKPANLE_WORLD);
    drive::startDuel(game, stronger);
    EXPECT_EQ(drive::fight(game, kMostFrames).outcome, drive::Outcome::Defeated);
}

std::string summary(const drive::CampaignReport& report) {
    return fmt::format("hero level {}, story level {}, cleared [{}], entries {}, deaths {}, retries {}, "
                       "replays {}, days {}, pieces worn {}, advanced {}, stars {}/{}, skills {}, duel {}, "
                       "frames {}{}",
                       report.heroLevel, report.highestLevel, fmt::join(report.cleared, " "), report.entries,
                       report.deaths, report.retries, report.replays, report.daysWaited, report.piecesWorn,
                       report.advanced, report.starsGained, report.starAttempts, report.skillsLearned,
                       report.duelWon ? (*report.duelWon ? "won" : "lost") : "not fought", report.frames,
                       report.stoppedAt.empty() ? "" : ", stopped: " + report.stoppedAt);
}

class RealPlayer : public testing::TestWithParam<int> {};

/// From a new account by touches alone: the first levels, with the bag, the skills and a replay if need be.
TEST_P(RealPlayer, ClearsTheFirstLevelsFromANewAccount) {
    TestGame game;
    const drive::CampaignReport report = drive::playCampaign(
        game, {.role = GetParam(), .lastLevel = 2, .dungeons = false, .duel = false, .mostEntries = 12});
    SCOPED_TRACE(summary(report));
    EXPECT_TRUE(report.finished);
    EXPECT_EQ(report.cleared, (std::vector<std::string>{"level1", "level2"}));
    EXPECT_EQ(Consts::hero->data.openLevel, 3);
    EXPECT_GT(report.piecesWorn, 0) << "He wore nothing that dropped.";
    EXPECT_GT(report.skillsLearned, 0) << "He learned no skill.";
    // The notice board's gift: its tickets went on star stones, all but what he keeps for a VIP at a wall.
    const PackageData& bags = *Consts::hero->data.bagsData;
    EXPECT_GT(bags.countOf(material::StarStone), 50) << "He took no gift, or bought no stones with it.";
    EXPECT_LT(GameSaveAndLoad::getInstance().ticket(), 200);
}

INSTANTIATE_TEST_SUITE_P(EachHero, RealPlayer, testing::Range(0, 3));

/// The end of the campaign, early: the second dungeon is open after the fourth level, and the arena always.
TEST(RealPlayer, AfterTheStoryTakesTheOpenDungeonsAndFightsADuel) {
    TestGame game;
    const drive::CampaignReport report =
        drive::playCampaign(game, {.role = kRoleZhang, .lastLevel = 4, .mostEntries = 80});
    SCOPED_TRACE(summary(report));
    EXPECT_TRUE(report.finished);
    EXPECT_THAT(report.cleared, testing::Contains("fb2"));
    EXPECT_THAT(report.cleared, testing::Not(testing::Contains("fb3"))) << "The map does not show it yet.";
    EXPECT_TRUE(report.duelWon.has_value());
}

/// Enough entries for the fourth level and a day's plays of the second dungeon.
constexpr int kMostEntriesTillSleep = 60;

/// Liu Bei through the fourth level, then the second dungeon until its plays for the day are spent, so that
/// he sleeps for them. Should he wait day after day, the note stops him after a few.
drive::CampaignReport sleepForTheSecondDungeon(TestGame& game) {
    constexpr int kMostDays = 5;
    int daysPassed = 0;
    return drive::playCampaign(game, {.role = kRoleLiu,
                                      .lastLevel = 4,
                                      .mostEntries = kMostEntriesTillSleep,
                                      .note = [&daysPassed](const std::string& line) {
                                          if (line.starts_with("a day passes") && ++daysPassed > kMostDays)
                                              throw std::runtime_error("he waits day after day");
                                      }});
}

/// On the game's own server the driver moves the clock of both, and the day that he sleeps gives back the
/// dungeon's plays.
TEST(RealPlayer, SleepsTillTheSecondDungeonOpensAgainAndClearsIt) {
    TestGame game;
    const drive::CampaignReport report = sleepForTheSecondDungeon(game);
    SCOPED_TRACE(summary(report));
    EXPECT_TRUE(report.finished);
    EXPECT_EQ(report.stoppedAt, "");
    EXPECT_GE(report.daysWaited, 1) << "He never ran out of plays for the day.";
    EXPECT_THAT(report.cleared, testing::Contains("fb2"));
}

/// The hosted server's day and hour.
constexpr DateTime kHostedDay{.year = 2026, .month = 2, .day = 10, .hours = 9};

/// A hosted server keeps its own day, which the driver's clock does not move: the day that he sleeps gives
/// back no plays, and he stops there and says why, rather than sleep on and save at every wake.
TEST(RealPlayer, StopsWhenTheDayHeWaitedBringsNoEntryOnAHostedServer) {
    const ScratchFolder serverData;
    // Its clock stands still, however far the driver moves the game's.
    const server::LocalServer hosted(serverData.path(), [] { return DeviceClock::toMs(kHostedDay); });
    TestGame game({.server = hosted.url()});
    const drive::CampaignReport report = sleepForTheSecondDungeon(game);
    SCOPED_TRACE(summary(report));
    EXPECT_FALSE(report.finished);
    EXPECT_EQ(report.stoppedAt, "the day waited brought no entry: the server's day did not move");
    EXPECT_EQ(report.daysWaited, 1);
    EXPECT_LT(report.entries, kMostEntriesTillSleep) << "He stopped for the entries spent, not for the day.";
    EXPECT_EQ(report.highestLevel, 4);
}

/// Through nginx as the hosting guide sets it up, in front of a hosted server that trusts it, the game is
/// never refused, however fast it plays.
TEST(RealPlayer, ClearsTheFirstLevelsThroughTheHostingGuidesNginx) {
    const ScratchFolder serverData;
    server::Settings settings = server::settingsOfFolder(serverData.path());
    settings.trustedProxies = server::parseSettings(R"({"trustedProxies": ["127.0.0.1"]})").trustedProxies;
    const server::HttpServer hosted({.dataDir = serverData.path(), .settings = std::move(settings)});
    const Nginx nginx(hosted.url());
    TestGame game({.server = nginx.url()});
    const drive::CampaignReport report = drive::playCampaign(
        game, {.role = kRoleGuan, .lastLevel = 2, .dungeons = false, .duel = false, .mostEntries = 12});
    SCOPED_TRACE(summary(report));
    EXPECT_TRUE(report.finished);
    EXPECT_EQ(report.cleared, (std::vector<std::string>{"level1", "level2"}));

    EXPECT_THAT(nginx.errorLog(), testing::Each(testing::Not(testing::HasSubstr("limiting"))));
    const std::vector<std::string> passed = nginx.requests(game.requests().size());
    EXPECT_EQ(passed.size(), game.requests().size());
    EXPECT_THAT(passed, testing::Each(testing::HasSubstr(" 200 /")))
        << "Not every answer was the server's own.";
}

/// The whole story, the dungeons and a duel: long, so only when IRON_OATH_FULL_CAMPAIGN is set.
class WholeCampaign : public testing::TestWithParam<int> {};

TEST_P(WholeCampaign, EndsWithLevelTenTheDungeonsAndADuel) {
    if (!std::getenv("IRON_OATH_FULL_CAMPAIGN"))
        GTEST_SKIP() << "set IRON_OATH_FULL_CAMPAIGN to play it";
    TestGame game;
    const auto start = std::chrono::steady_clock::now();
    const drive::CampaignReport report = drive::playCampaign(game, {.role = GetParam()});
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    std::cout << "hero " << GetParam() << ": " << summary(report) << fmt::format(", {:.0f} s", wall.count())
              << std::endl;
    SCOPED_TRACE(summary(report));
    EXPECT_TRUE(report.finished);
    EXPECT_EQ(report.highestLevel, 10);
    for (const char* dungeon : {"fb2", "fb3", "fb4", "fb5"})
        EXPECT_THAT(report.cleared, testing::Contains(dungeon));
    EXPECT_TRUE(report.duelWon.has_value());
}

INSTANTIATE_TEST_SUITE_P(EachHero, WholeCampaign, testing::Range(0, 3));

} // namespace
} // namespace iron
