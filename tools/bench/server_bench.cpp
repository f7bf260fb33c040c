/*
 * Measures how many saves a second a server takes from many clients at once, and how long one
 * client waits for a page of a large board. The board is written straight into the database before
 * the server starts; then the clients log in, the saves run in parallel, and the pages are asked
 * for one at a time. Each part prints its figures and reports whether it met its target.
 */
#include "bench/server_bench.h"

#include "bench/server_client.h"
#include "common/scratch_folder.h"
#include "server/http_server.h"

#include <fmt/format.h>

#include <atomic>
#include <random>
#include <thread>

namespace iron::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClients = 32;
constexpr std::size_t kSaveBytes = 8 << 10;
constexpr double kSavesPerSecondTarget = 1000;

constexpr int kBoard = 201;
constexpr int kBoardRows = 100'000;
constexpr int kPageRows = 50;
constexpr std::size_t kRankRecordBytes = 400;
constexpr std::size_t kPageSamples = 1000;
constexpr double kPageMsTarget = 10;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void fillBoard(const std::filesystem::path& dataDir) {
    server::Database db(dataDir / "server.db");
    std::mt19937 random(1);
    // One transaction for all 100,000 rows spares a commit for each. The fixed seed gives the same
    // scores on each run, and as they lie below 50,000, some are tied.
    db.transaction([&] {
        for (int row = 0; row < kBoardRows; ++row) {
            const std::string player = fmt::format("player{}", row);
            db.run("INSERT INTO scores (board, player, record_index, name, score, data) VALUES (?, ?, 0, ?, "
                   "?, ?)",
                   kBoard, player, player, static_cast<int>(random() % 50'000),
                   std::string(kRankRecordBytes, '7'));
        }
    });
}

bool save(const ServerClient& client, int round) {
    // SQLite skips the pages that an update leaves as they were, so every byte changes.
    const std::string data(kSaveBytes, static_cast<char>('a' + round % 26));
    const auto answer = client.ask(
        "commituserdatav2",
        {{"Platform", wire::kPlatformCode}, {"Id", client.id}, {"Name", client.name}, {"Data", data}});
    return wire::looseInt(answer, "Result") == 1;
}

bool benchSaves(const std::vector<ServerClient>& clients, double seconds) {
    std::atomic<int> saved = 0;
    std::atomic<int> failed = 0;
    const auto start = Clock::now();
    std::vector<std::jthread> threads;
    threads.reserve(clients.size());
    for (const ServerClient& client : clients) {
        threads.emplace_back([&] {
            // The time is checked before a save, not during it, so each thread may finish one
            // after the deadline.
            for (int round = 0; secondsSince(start) < seconds; ++round) {
                ++(save(client, round) ? saved : failed);
            }
        });
    }
    // Joins the threads. This must come before the rate is worked out, so that the last saves are
    // in both the count and the time: 6000 in 5.2 s make 1154 a second.
    threads.clear();
    const double rate = saved / secondsSince(start);
    fmt::print("durable 8 KB saves from {} clients: {:.0f} a second, {} failed (target: {} or more)\n",
               kClients, rate, failed.load(), kSavesPerSecondTarget);
    return rate >= kSavesPerSecondTarget && failed == 0;
}

bool benchPages(const ServerClient& client, std::string_view which, int lastPage) {
    std::mt19937 random(2);
    std::vector<double> ms;
    bool full = true;
    while (ms.size() < kPageSamples) {
        const int page = std::uniform_int_distribution(1, lastPage)(random);
        const auto start = Clock::now();
        const auto rows =
            client.ask("rank/queryplayersinfobypage", {{"Idx", kBoard}, {"Pgn", page}, {"Pgs", kPageRows}});
        ms.push_back(secondsSince(start) * 1000);
        // At 50 rows a page, the last of the 100,000 rows fill page 2000 exactly, so a short
        // answer means that rows are missing.
        full = full && rows.size() == kPageRows;
    }
    std::ranges::sort(ms);
    const double p99 = ms[kPageSamples * 99 / 100];
    fmt::print("{} of a board of {} rows: median {:.2f} ms, p99 {:.2f} ms (target: under {}){}\n", which,
               kBoardRows, ms[kPageSamples / 2], p99, kPageMsTarget, full ? "" : ", SOME INCOMPLETE");
    return p99 < kPageMsTarget && full;
}

} // namespace

bool benchServer(const std::filesystem::path& parent, double seconds) {
    // Declared before the server and so destroyed after it: the folder is removed only once the
    // server is gone.
    const ScratchFolder folder(parent);
    fillBoard(folder.path());
    const server::HttpServer server({.dataDir = folder.path()});
    std::vector<ServerClient> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back(server.url()).login(fmt::format("client{}", i));
    }

    // Each result is stored first, since && on the calls themselves would skip the later
    // measurements after a miss.
    const bool saves = benchSaves(clients, seconds);
    const bool firstPage = benchPages(clients.front(), "first page", 1);
    const bool anyPage = benchPages(clients.front(), "any page", kBoardRows / kPageRows);
    return saves && firstPage && anyPage;
}

} // namespace iron::bench
