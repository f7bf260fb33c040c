/*
 * Checks that a stored save outlives trouble beneath it: a full disk, a folder that turns
 * read-only, and a process killed while writing. The disk tests run inside TestDisk::run, which is
 * where they shrink, fill or lock the folder, and then look both at what the player is told and at
 * what the server still holds. The kill test starts the separate driver program, talks to it
 * through two pipes, and afterwards opens its folder with a server of its own.
 */
#include "bench/server_client.h"
#include "common/scratch_folder.h"
#include "drive/hero_shortcut.h"
#include "game/account/character_record.h"
#include "game/account/game_save_and_load.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/hero/base_hero_entity.h"
#include "game/net/user_data_service.h"
#include "platform/animation_clock.h"
#include "server/http_server.h"
#include "server/local_server.h"
#include "support/disk.h"
#include "support/test_game.h"
#include "wire/save_text.h"

#include <csignal>
#include <random>

namespace iron {
namespace {

// 24 << 20 is 25,165,824 bytes, or 24 MiB.
constexpr std::size_t kSmallDisk = 24 << 20;

GameSaveAndLoad& saves() {
    return GameSaveAndLoad::getInstance();
}

/// The level of the first character in the save that the server holds now.
int storedLevel(TestGame& game) {
    // Empty until the answer arrives, so a level can be told from no answer. The callback writes
    // to this local, so the function must keep stepping until it has run. It needs a logged-in
    // game, since the query goes by Consts::uid.
    std::optional<int> level;
    UserDataService::ToQueryUserData(Consts::uid, [&](const auto& answer) {
        const auto save = wire::getReallyData(answer.value().Data.value());
        level = save.value().get("save1").at(record::kLevel).asInt();
    });
    game.stepUntil([&] { return level.has_value(); }, "the stored save");
    return *level;
}

TEST(FullDisk, IsToldToThePlayerAndTheLastSaveStaysUntilThereIsRoom) {
    const ScratchFolder folder;
    TestDisk::run([&] {
        TestDisk::mountSmall(folder.path(), kSmallDisk);
        TestGame game({.data = folder.path()});
        drive::arriveAs(game, kRoleGuan, 6);
        // The level 6 save has to be complete before the disk fills, or there would be no earlier
        // save to fall back on.
        game.stepUntil([] { return !saves().isSaving(); }, "the first save");
        TestDisk::fill(folder.path());

        Consts::hero->data.setLevel(9);
        saves().gameSave();
        game.step(3);
        EXPECT_TRUE(game.sees("磁盘已满"));
        EXPECT_THAT(game.takeErrors(), testing::Contains(testing::HasSubstr("disk is full")));
        game.press("确定");
        EXPECT_EQ(storedLevel(game), 6);

        TestDisk::makeRoom(folder.path());
        // No further gameSave is called here: the save that failed must be retried by itself
        // within these four seconds and store level 9.
        game.step(4 * kFramesPerSecond);
        EXPECT_FALSE(saves().isSaving());
        EXPECT_EQ(storedLevel(game), 9);
    });
}

/// Neither the game's own server nor a hosted one starts where nothing could be kept, and the save that
/// is there stays as it was.
TEST(UnwritableDataFolder, StopsTheStartWithItsReasonAndKeepsTheSave) {
    const ScratchFolder folder;
    inEarlierRun([&] {
        TestGame game({.data = folder.path()});
        drive::arriveAs(game, kRoleZhang, 4);
        game.quit();
    });
    TestDisk::run([&] {
        TestDisk::makeReadOnly(folder.path());
        try {
            const server::LocalServer server(folder.path());
            // Reached only if the constructor does not throw, which would mean that the server
            // accepted a folder it cannot write to.
            ADD_FAILURE() << "started on a read-only folder";
        } catch (const server::StorageFailure& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr("cannot be written"));
        }
    });
    TestGame game({.data = folder.path()});
    drive::logIn(game);
    EXPECT_EQ(storedLevel(game), 4);
}

/// The folder turns read-only under a running game: the next order cannot be noted on the device, which
/// the player is told, and it is still paid and delivered once.
TEST(UnwritableDataFolder, InPlayIsToldToThePlayer) {
    const ScratchFolder folder;
    TestDisk::run([&] {
        TestGame game({.data = folder.path()});
        drive::arriveAs(game, kRoleGuan, 6);
        saves().TicketsCommit(100);
        game.step(2);
        const int gold = Consts::hero->data.money();
        // Only the device's subfolder is locked. The server can still store its own data, so the
        // order can be paid and delivered although the device cannot note it.
        TestDisk::makeReadOnly(folder.path() / "device");
        game.press("addbtn");
        game.step(20);
        game.press("btnshop");
        game.waitFor("clcs");
        game.press("clcs");
        game.press("eq1");
        game.press("确定");
        game.step(3);
        EXPECT_TRUE(game.sees("数据文件夹无法写入"));
        EXPECT_THAT(game.takeErrors(),
                    testing::Contains(testing::HasSubstr("data folder cannot be written")));
        game.press("确定");
        game.step(3);
        // The order costs 10 of the 100 tickets and brings 5000 gold. A second delivery would show
        // as 10000 gold or 80 tickets.
        EXPECT_EQ(Consts::hero->data.money(), gold + 5000);
        EXPECT_EQ(saves().ticket(), 90);
    });
}

/// The driver killed at random moments while it saves over and over: every time, the next start reads the
/// last save that was stored.
TEST(KilledGame, LeavesASaveThatLoads) {
    // The driver is looked up beside the running test binary, so the result does not depend on the
    // working directory.
    const std::filesystem::path drive =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "iron-oath-drive";
    if (!std::filesystem::exists(drive)) {
        GTEST_SKIP() << "iron-oath-drive is not built";
    }
    // Shared by all rounds, so each later round also has to start from what a killed game left
    // behind.
    const ScratchFolder folder;
    std::mt19937 chance(std::random_device{}());
    for (int round = 0; round < 3; ++round) {
        int toGame[2];
        int fromGame[2];
        ASSERT_EQ(pipe(toGame), 0);
        ASSERT_EQ(pipe(fromGame), 0);
        // Empties the stdio buffers before fork copies them into the child.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            execl(drive.c_str(), drive.c_str(), "--data", folder.path().c_str(), nullptr);
            // Reached only if execl fails. _exit leaves at once, so the child does not run on into
            // the test or the parent's exit handlers.
            _exit(127);
        }
        // The parent drops the ends that the child uses. If it kept the writing end of the answer
        // pipe, fgets would never see the end of the stream after the child dies and would block.
        close(toGame[0]);
        close(fromGame[1]);
        FILE* answers = fdopen(fromGame[0], "r");
        // Works in lockstep: it sends one line, then blocks until one line comes back, and is true
        // only if that answer reports ok.
        const auto command = [&](const std::string& line) {
            const std::string sent = line + "\n";
            EXPECT_EQ(write(toGame[1], sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
            char answer[4096];
            return std::fgets(answer, sizeof answer, answers) != nullptr &&
                   std::string(answer).find("\"ok\":true") != std::string::npos;
        };
        ASSERT_TRUE(command(round == 0 ? "hero 1 5" : "hero 1 6"));
        // Each trip to the background saves; the kill lands before, amid or after one.
        const int trips = std::uniform_int_distribution(1, 30)(chance);
        for (int trip = 0; trip < trips; ++trip) {
            command("background");
            command("foreground");
        }
        // Sent in one piece without reading the answers, so the driver is still busy with these
        // commands when the kill comes 0 to 30 milliseconds later.
        const std::string last = "background\nforeground\nbackground\n";
        EXPECT_EQ(write(toGame[1], last.data(), last.size()), static_cast<ssize_t>(last.size()));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 30)(chance)));
        kill(child, SIGKILL);
        // Waits until the process is really gone, so that the server below does not open the
        // folder while the driver still has it.
        waitpid(child, nullptr, 0);
        std::fclose(answers);
        close(toGame[1]);

        const server::HttpServer server({.dataDir = folder.path(), .threads = 1});
        ServerClient driver(server.url());
        ASSERT_EQ(driver.login("driver", "driver-password")["Result"], 1);
        const wire::Json answer =
            driver.ask("queryuserdata", {{"Platform", "android_7185"}, {"Id", driver.id}});
        const auto save = wire::getReallyData(answer.value("Data", ""));
        // A torn or undecodable save would come back empty here. The role check then shows that
        // the content is the hero's and not merely readable.
        ASSERT_TRUE(save) << "round " << round;
        EXPECT_EQ(save->get("save1").at(record::kRole).asInt(), kRoleGuan) << "round " << round;
    }
}

} // namespace
} // namespace iron
