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
#include "game/core/tip_util.h"
#include "game/goods/getspecial.h"
#include "game/hero/base_hero_entity.h"
#include "platform/runtime.h"
#include "support/test_game.h"

#include <fstream>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace iron {
namespace {

using namespace drive;

constexpr int kFramesPerRound = 1000;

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
    {"slots", [](Harness& game) { openFromDrawer(game, "btnset"), game.press("切换角色"); }},
    {"title", [](Harness& game) { openFromDrawer(game, "btnset"), game.press("切换账号"); }},
};

/// For a longer run by hand: IRON_OATH_MONKEY_FRAMES, of play from each start, and IRON_OATH_MONKEY_SEED.
std::int64_t setting(const char* name, std::int64_t fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoll(text) : fallback;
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

/// Runs `run` as one start of the program, in a process of its own, and tells whether all went well. That
/// process ends without the usual checks, so the leak check runs here.
bool passesInItsOwnProcess(const std::function<void()>& run) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(run());
#ifdef __SANITIZE_ADDRESS__
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "The game leaked.";
#endif
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

/// Where a start of the game began, which is all that it takes to play it again.
struct Life {
    int start = 0;
    std::uint64_t seed = 0;
    int firstRound = 0;
};

/// What a start of the game left behind.
struct Outcome {
    std::int64_t frames = 0; ///< Of the monkey's play.
    std::int64_t allFrames = 0;
    int rounds = 0; ///< Those begun.
    bool quit = false;
    /// The character that the game went on with at the end, and the head of its rank record, or nothing
    /// when the monkey quit.
    std::string account;
    std::string zone;
    std::string slot;
    std::string record;

    void write(const std::filesystem::path& file) const {
        std::ofstream(file) << frames << '\n'
                            << allFrames << '\n'
                            << rounds << '\n'
                            << quit << '\n'
                            << account << '\n'
                            << zone << '\n'
                            << slot << '\n'
                            << record << '\n';
    }

    static Outcome read(const std::filesystem::path& file) {
        Outcome outcome;
        std::ifstream in(file);
        in >> outcome.frames >> outcome.allFrames >> outcome.rounds >> outcome.quit;
        in.ignore();
        std::getline(in, outcome.account);
        std::getline(in, outcome.zone);
        std::getline(in, outcome.slot);
        std::getline(in, outcome.record);
        return outcome;
    }
};

/// The head of the rank record holds the hero's name and level.
std::string recordHead() {
    constexpr std::size_t kHeadBytes = 12;
    return Consts::hero->data.rankOb().substr(0, kHeadBytes);
}

/// How much a start of the game may play.
struct Budget {
    std::int64_t frames = std::numeric_limits<std::int64_t>::max();
    int rounds = std::numeric_limits<int>::max();
};

/// Rounds of a thousand frames from one start, until the budget is spent or the monkey has quit the game.
/// After each the monkey must find its way home with nothing logged; at the end the character must load.
Outcome play(const Life& life, const Budget& budget, const std::filesystem::path& folder) {
    const Start& start = kStarts[life.start];
    constexpr std::uint64_t kSeedsPerRound = 1'000'003;
    const std::uint64_t gameSeed = life.seed + kSeedsPerRound * life.firstRound;
    TestGame game(
        {.seed = gameSeed, .size = life.seed % 2 == 0 ? Size{1280, 720} : Size{960, 640}, .data = folder});
    Outcome outcome;
    for (int round = life.firstRound;
         outcome.frames < budget.frames && outcome.rounds < budget.rounds && !Runtime::exiting(); ++round) {
        SCOPED_TRACE(
            fmt::format("the round {} of the start \"{}\" with the seed {}", round, start.name, life.seed));
        ++outcome.rounds;
        try {
            if (round == life.firstRound || round % 8 == 0 || Consts::hero->data.level() < 10) {
                arriveRich(game, static_cast<int>(life.seed + round) % 3);
            }
            start.reach(game);
            Monkey monkey(game, life.seed * 1000 + round, round % 2 == 1);
            outcome.frames += monkey.play(kFramesPerRound);
            if (!Runtime::exiting()) {
                monkey.goHome();
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_THAT(game.takeErrors(), testing::IsEmpty());
        if (testing::Test::HasFailure()) {
            break;
        }
    }
    outcome.quit = Runtime::exiting();
    if (!outcome.quit && !testing::Test::HasFailure()) {
        outcome.account = Consts::uname;
        outcome.zone = Consts::serverId;
        outcome.slot = Consts::saveIndex;
        outcome.record = recordHead();
        openFromDrawer(game, "btnset");
        game.press("切换角色");
        continueCharacter(game, outcome.slot.back() - '1');
        EXPECT_EQ(recordHead(), outcome.record);
    }
    // As the window's close button does; the monkey may have done so already.
    game.quit();
    outcome.allFrames = AnimationClock::frame();
    return outcome;
}

/// The next start of the program logs in by itself, or as "driver" if the monkey logged out, and finds
/// every character sound, and the last one as it was left.
void expectSavesLoad(const Outcome& left, const std::filesystem::path& folder) {
    TestGame game({.data = folder});
    const auto shows = [&game](auto... names) {
        return [&game, names...] { return ((game.find(names) != nullptr) || ...) && TipUtil::waittime == 0; };
    };
    game.stepUntil(shows("startgame"), "the title");
    game.press("startgame");
    game.stepUntil(shows("loginname", "newgame", "continuegame"), "the login");
    if (game.find("loginname")) {
        typeCredentials(game, "driver", "driver-password");
    }
    game.stepUntil(shows("newgame", "continuegame"), "the slots");
    GameSaveAndLoad& saves = GameSaveAndLoad::getInstance();
    for (const std::string_view slot : kSaveSlots) {
        EXPECT_TRUE(!saves.hasSave(slot) || saves.gameLoad(slot)) << slot;
    }
    if (left.account == Consts::uname && left.zone == Consts::serverId && !left.slot.empty()) {
        ASSERT_TRUE(saves.gameLoad(left.slot));
        EXPECT_EQ(recordHead(), left.record);
    }
}

/// Plays one start of the game, then starts it again to load what it left. Fails naming the life.
Outcome live(const Life& life, const Budget& budget) {
    const std::filesystem::path folder = makeTemporaryFolder();
    const bool played =
        passesInItsOwnProcess([&] { play(life, budget, folder / "game").write(folder / "end"); });
    Outcome outcome = Outcome::read(folder / "end");
    const bool loaded = played && passesInItsOwnProcess([&] { expectSavesLoad(outcome, folder / "game"); });
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(played && loaded) << fmt::format(
        "The start \"{}\" with the seed {} failed {}: keep {{{}, {}, {}}} and {} rounds.",
        kStarts[life.start].name, life.seed, played ? "when the game started again" : "in play", life.start,
        life.seed, life.firstRound, outcome.rounds);
    return outcome;
}

class MonkeyPlay : public testing::TestWithParam<int> {};

TEST_P(MonkeyPlay, BreaksNothingAlwaysFindsAWayHomeAndLeavesSavesThatLoad) {
    const std::uint64_t seed = setting("IRON_OATH_MONKEY_SEED", 0) * 100 + GetParam();
    const std::int64_t frames = setting("IRON_OATH_MONKEY_FRAMES", 2 * kFramesPerRound);
    Outcome sum;
    int lives = 0;
    int quits = 0;
    for (Life life{GetParam(), seed, 0}; sum.frames < frames && !testing::Test::HasFailure(); ++lives) {
        const Outcome outcome = live(life, {.frames = frames - sum.frames});
        // Each start plays at least the first frames, so there is no end without frames.
        ASSERT_GT(outcome.rounds, 0);
        sum.frames += outcome.frames;
        sum.allFrames += outcome.allFrames;
        sum.rounds += outcome.rounds;
        quits += outcome.quit ? 1 : 0;
        life.firstRound += outcome.rounds;
    }
    std::printf(
        "The monkey played %lld frames (%lld in all) in %d rounds from \"%s\" over %d starts of the game, "
        "%d of which it ended itself.\n",
        static_cast<long long>(sum.frames), static_cast<long long>(sum.allFrames), sum.rounds,
        kStarts[GetParam()].name, lives, quits);
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyPlay, testing::Range<int>(0, std::size(kStarts)),
                         [](const auto& start) { return kStarts[start.param].name; });

/// Starts that once found a fault, played as far as they got.
struct Finding {
    Life life;
    int rounds;
    const char* fault;
};

constexpr Finding kFindings[]{
    {{7, 107, 0}, 87, "a cast under way hit with no force once the skills had been reset"},
    {{13, 113, 0}, 82, "a cast under way hit with no force once the skills had been reset"},
    {{15, 115, 0}, 64, "a cast under way hit with no force once the skills had been reset"},
};

class MonkeyFinding : public testing::TestWithParam<Finding> {};

TEST_P(MonkeyFinding, StaysMended) {
    const Finding& finding = GetParam();
    SCOPED_TRACE(finding.fault);
    EXPECT_EQ(live(finding.life, {.rounds = finding.rounds}).rounds, finding.rounds);
}

INSTANTIATE_TEST_SUITE_P(Kept, MonkeyFinding, testing::ValuesIn(kFindings), [](const auto& finding) {
    return fmt::format("{}Seed{}Round{}", kStarts[finding.param.life.start].name, finding.param.life.seed,
                       finding.param.life.firstRound);
});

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
