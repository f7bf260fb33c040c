/*
 * Runs the game server behind a real nginx and checks which address a login is counted and logged
 * under. Each player is a loopback address of its own, while nginx reaches the server from
 * 127.0.0.1. If the settings trust that address, the server takes the player's address from what
 * nginx forwards; otherwise all players look like one host. A test calls start() first, sends
 * logins through client() or guess(), and calls log() last, because that stops the server. One
 * test also measures the login limit that nginx itself applies.
 */
#include "bench/server_client.h"
#include "common/scratch_folder.h"
#include "server/http_server.h"
#include "support/nginx.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>
#include <thread>

namespace iron::server {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

constexpr std::int64_t kStartMs = 1364925605000;
constexpr const char* kPassword = "a-good-password";
constexpr const char* kWrongPassword = "a-wrong-guess";
constexpr const char* kWrongGuessMessage = "密码不正确，或账号已被他人使用";
// The wait is always the first one, of 2 seconds: the clock stands still and refused tries do not
// lengthen it.
constexpr const char* kSlowedMessage = "尝试次数过多，请2秒后再试";
constexpr const char* kGuesser = "127.0.0.4";
constexpr const char* kOwner = "127.0.0.5";
constexpr const char* kStranger = "127.0.0.6";
constexpr const char* kBulk = "127.0.0.7";
constexpr const char* kMistyper = "127.0.0.8";
// This is the address from which nginx connects to the server, so no player here may use it as a
// source.
constexpr const char* kTrusted = R"({"trustedProxies": ["127.0.0.1"]})";

long countContaining(const std::vector<std::string>& lines, const std::string& part) {
    return std::ranges::count_if(
        lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

/// The game server with a clock that stands still, so that no wait runs out, behind nginx as the hosting
/// guide sets it up.
class BehindNginx : public testing::Test {
protected:
    /// With the settings that the host writes in server.json.
    void start(const char* settingsJson) {
        // The settings go through the parser that reads the host's text, so the tests also depend
        // on the spelling of its keys.
        Settings settings = parseSettings(settingsJson);
        server.emplace(HttpServer::Options{.dataDir = folder.path(),
                                           .settings = std::move(settings),
                                           .threads = 8,
                                           .nowMs = [] { return kStartMs; },
                                           .logRequest =
                                               [this](const std::string& line) {
                                                   // The server calls this from its worker threads,
                                                   // several of which may finish a request at once.
                                                   const std::scoped_lock lock(logMutex);
                                                   logLines.push_back(line);
                                               }});
        // The server must be up first, since nginx is told its address.
        nginx.emplace(server->url());
    }

    /// The lines that the server logged; it logs after it answers, so it stops first.
    std::vector<std::string> log() {
        // After this no more logins can be sent in the test. The error log of nginx can still be
        // read, as nginx keeps running.
        server.reset();
        const std::scoped_lock lock(logMutex);
        return logLines;
    }

    ServerClient client(const char* source, bool viaNginx = true) const {
        // Without nginx the client connects straight to the server, which then sees the source
        // address itself as its peer.
        ServerClient client(viaNginx ? nginx->url() : server->url());
        client.source = source;
        return client;
    }

    struct Guesses {
        int checked = 0;
        int slowed = 0;
    };

    /// Wrong passwords for the account, one with each set of headers.
    Guesses guess(ServerClient guesser, const std::vector<httplib::Headers>& headersOfEach) {
        Guesses guesses;
        // The number of entries is the number of guesses: a vector of 8 empty sets sends eight
        // logins without extra headers. The client is a copy, so changing its headers does not
        // affect the caller's.
        for (const httplib::Headers& headers : headersOfEach) {
            guesser.headers = headers;
            const Json answer = guesser.login("关羽", kWrongPassword);
            guesses.checked += answer["Message"] == kWrongGuessMessage ? 1 : 0;
            guesses.slowed += answer.value("Message", "").starts_with("尝试次数过多") ? 1 : 0;
        }
        return guesses;
    }

    // Members are destroyed from the last to the first: nginx, then the server, and only then the
    // log lines and the mutex that the server's workers use.
    ScratchFolder folder;
    std::mutex logMutex;
    std::vector<std::string> logLines;
    std::optional<HttpServer> server;
    std::optional<Nginx> nginx;
};

TEST_F(BehindNginx, ThatIsTrustedAGuesserIsSlowedAndTheOwnerLogsInAtOnce) {
    start(kTrusted);
    ASSERT_EQ(client(kOwner).login("关羽", kPassword)["Result"], 1);

    const Guesses guesses = guess(client(kGuesser), std::vector<httplib::Headers>(8));
    // Of the 8 guesses the first 5 are checked and the other 3 refused, all counted on the
    // guesser's address. Were they counted on nginx's, the owner's login below would be refused
    // too.
    EXPECT_EQ(guesses.checked, 5);
    EXPECT_EQ(guesses.slowed, 3);
    const Json owner = client(kOwner).login("关羽", kPassword);
    EXPECT_EQ(owner["Result"], 1) << owner.dump();
    EXPECT_EQ(client(kGuesser).login("关羽", kPassword)["Message"], kSlowedMessage);

    const std::vector<std::string> lines = log();
    EXPECT_THAT(lines, Contains(HasSubstr("127.0.0.4 POST /account/login 200")));
    EXPECT_THAT(lines, Contains(HasSubstr("127.0.0.5 POST /account/login 200")));
    // No request may be logged under the address of nginx, which is the peer of each connection
    // here.
    EXPECT_THAT(lines, Each(Not(HasSubstr("127.0.0.1 "))));
}

TEST_F(BehindNginx, ThatIsTrustedLetsNoOtherPeerNameItsOwnAddress) {
    start(kTrusted);
    ASSERT_EQ(client(kOwner).login("关羽", kPassword)["Result"], 1);

    std::vector<httplib::Headers> newAddresses;
    for (int guess = 0; guess < 8; ++guess) {
        // Each guess claims another address. If the server believed the header from a peer that it
        // does not trust, each would count as a new host's first guess and all 8 would be checked.
        newAddresses.push_back({{"X-Forwarded-For", fmt::format("127.0.1.{}", guess)}});
    }
    const Guesses guesses = guess(client(kStranger, false), newAddresses);
    EXPECT_EQ(guesses.checked, 5);
    EXPECT_EQ(guesses.slowed, 3);
    EXPECT_EQ(client(kOwner).login("关羽", kPassword)["Result"], 1);

    EXPECT_THAT(log(), Each(Not(HasSubstr("127.0.1."))));
}

TEST_F(BehindNginx, ThatIsTrustedAnswersBrokenForwardingAndCountsItOnTheSender) {
    start(kTrusted);
    ASSERT_EQ(client(kOwner).login("关羽", kPassword)["Result"], 1);

    // What nginx forwards is whatever the sender wrote, then the sender's own address.
    const std::vector<httplib::Headers> broken{
        {{"X-Forwarded-For", ""}},
        {{"X-Forwarded-For", "garbage"}},
        {{"X-Forwarded-For", kOwner}},
        {{"X-Forwarded-For", "127.0.0.5:80"}},
        {{"X-Forwarded-For", "[127.0.0.5]"}},
        {{"X-Forwarded-For", std::string(3000, ',') + kOwner}},
        {{"X-Forwarded-For", std::string(5000, 'x')}},
        {{"X-Forwarded-For", kOwner}, {"X-Forwarded-For", "127.0.0.7"}},
    };
    const Guesses guesses = guess(client(kStranger), broken);
    EXPECT_EQ(guesses.checked, 5);
    EXPECT_EQ(guesses.slowed, 3);
    EXPECT_EQ(client(kOwner).login("关羽", kPassword)["Result"], 1);
    EXPECT_EQ(client(kStranger).login("关羽", kPassword)["Message"], kSlowedMessage);

    const std::vector<std::string> lines = log();
    // Eight guesses and the login with the right password make 9, so each was logged under its
    // true sender whatever its header said.
    EXPECT_EQ(countContaining(lines, "127.0.0.6 "), 9);
}

/// One address that tries many names, as a script that registers in bulk, is refused by nginx past the
/// guide's limit, and the owner, from another address, logs in meanwhile.
TEST_F(BehindNginx, ThatIsTrustedRefusesABurstOfLoginsPastTheLimitWhileTheOwnerLogsIn) {
    start(kTrusted);
    // The limit is read from the nginx configuration in use, so the expectations below follow the
    // guide when its numbers change.
    const LoginLimit limit = loginLimitOf(nginx->block());
    ASSERT_EQ(client(kOwner).login("关羽", kPassword)["Result"], 1);

    // These two bounds end the burst and the wait for a refusal even if the limit never takes
    // effect.
    constexpr int kMostInBurst = 5000;
    constexpr auto kLongestBurst = 60s;
    // Both threads use these two while the burst runs, so they are atomic. The plain variables
    // after them are written by the burst's thread and read only after it has joined.
    std::atomic<int> refused = 0;
    std::atomic<bool> ownerIn = false;
    int passed = 0;
    int otherwise = 0;
    std::chrono::duration<double> took{};
    std::thread burst([&] {
        const ServerClient bulk = client(kBulk);
        const auto start = std::chrono::steady_clock::now();
        // On until the owner is in, and well past the burst that the limit lets through.
        const auto goesOn = [&](int name) {
            // With a burst of 9, for instance, names 0 to 30 are sent in any case, since 3 * (9 +
            // 1) is 30; after that the loop stops as soon as the owner is in.
            return name < kMostInBurst && std::chrono::steady_clock::now() - start < kLongestBurst &&
                   !(ownerIn && name > 3 * (limit.burst + 1));
        };
        for (int name = 0; goesOn(name); ++name) {
            // Each name is new, so the guard against wrong passwords plays no part and a 429 comes
            // from the limit in nginx.
            const int status =
                bulk.send("account/login",
                          wire::writeJson({{"Name", fmt::format("bulk{}", name)}, {"Password", kPassword}}))
                    .status;
            refused += status == 429 ? 1 : 0;
            passed += status == 200 ? 1 : 0;
            otherwise += status != 429 && status != 200 ? 1 : 0;
        }
        took = std::chrono::steady_clock::now() - start;
    });
    // The owner comes once the limit is refusing the burst.
    for (const auto start = std::chrono::steady_clock::now();
         refused == 0 && std::chrono::steady_clock::now() - start < kLongestBurst;) {
        std::this_thread::sleep_for(5ms);
    }
    const Json owner = client(kOwner).login("关羽", kPassword);
    // This has to be set before the join, or the burst would run on to its bounds.
    ownerIn = true;
    burst.join();
    SCOPED_TRACE(fmt::format("{} passed and {} refused in {:.2f} s", passed, refused.load(), took.count()));

    EXPECT_EQ(owner["Result"], 1) << owner.dump();
    EXPECT_GT(refused, 0);
    EXPECT_EQ(otherwise, 0);
    // The limit lets its burst through at once, then refills with time.
    EXPECT_GE(passed, limit.burst + 1);
    // With a burst of 9, 2 logins per second and 1.2 seconds taken, at least 10 and at most 13 may
    // pass: 10 at once and 2.4, rounded up to 3, from refilling.
    EXPECT_LE(passed, limit.burst + 1 + static_cast<int>(std::ceil(took.count() * limit.perSecond)));
    const std::vector<std::string> lines = log();
    EXPECT_EQ(countContaining(lines, "127.0.0.7 POST /account/login 200"), passed)
        << "Refused ones reached it.";
    // The owner's two are the registration at the start and the login during the burst.
    EXPECT_EQ(countContaining(lines, "127.0.0.5 POST /account/login 200"), 2);
    // The number of all refusals equals the number for the bulk address, so nginx limited nobody
    // else.
    EXPECT_EQ(countContaining(nginx->errorLog(), "limiting requests"), refused);
    EXPECT_EQ(countContaining(nginx->errorLog(), "client: 127.0.0.7,"), refused);
}

TEST_F(BehindNginx, ThatIsTrustedLetsEveryLoginOfAMistypingPlayerReachTheServer) {
    start(kTrusted);
    ASSERT_EQ(client(kMistyper).login("关羽", kPassword)["Result"], 1);

    // Short of the server's own guard, which slows from the fifth.
    const Guesses guesses = guess(client(kMistyper), std::vector<httplib::Headers>(4));
    EXPECT_EQ(guesses.checked, 4);
    EXPECT_EQ(client(kMistyper).login("关羽", kPassword)["Result"], 1);

    // One registration, four wrong passwords and one right one make 6. None was held back by
    // nginx, and the server accepted the right password without a wait.
    EXPECT_EQ(countContaining(log(), "127.0.0.8 POST /account/login 200"), 6);
    EXPECT_THAT(nginx->errorLog(), Each(Not(HasSubstr("limiting"))));
}

TEST_F(BehindNginx, ThatIsNotTrustedPassesEveryoneAsItself) {
    start("{}");
    ASSERT_EQ(client(kOwner).login("关羽", kPassword)["Result"], 1);

    const Guesses guesses = guess(client(kGuesser), std::vector<httplib::Headers>(8));
    EXPECT_EQ(guesses.checked, 5);
    EXPECT_EQ(guesses.slowed, 3);
    EXPECT_EQ(client(kOwner).login("关羽", kPassword)["Message"], kSlowedMessage);

    EXPECT_THAT(log(), Each(HasSubstr("127.0.0.1 POST /account/login 200")));
}

} // namespace
} // namespace iron::server
