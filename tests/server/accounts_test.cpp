/*
 * Checks how the account service meets wrong passwords, ageing tokens, an older database, unusual
 * names and a full disk. A first login under a new name registers the account, so the tests open
 * with one and then log in again with the right or a wrong password. Two tests go over HTTP from
 * several loopback addresses, while those on the Logins fixture call Api directly with a made-up
 * peer address. Time comes from a counter that the tests own, so waits of minutes and lifetimes of
 * months pass at once. Some tests also open server.db beside the service or while it is down.
 */
#include "bench/server_client.h"
#include "common/scratch_folder.h"
#include "server/http_server.h"
#include "support/disk.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace iron::server {
namespace {

constexpr std::int64_t kStartMs = 1364925605000;
constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
constexpr const char* kPassword = "a-good-password";
constexpr const char* kWrongPassword = "a-wrong-guess";
// Compared verbatim: this answer shows that the password was really checked, whereas a slowed
// login gets a message about waiting.
constexpr const char* kWrongGuessMessage = "密码不正确，或账号已被他人使用";

/// A login sent from `source`, one of the loopback addresses, as a player on another host would send it.
Json loginFrom(const std::string& url, const char* source, const std::string& name, const char* password) {
    // A new client for each login, so nothing carries over from one to the next except what the
    // server itself remembers.
    ServerClient client(url);
    client.source = source;
    return client.login(name, password);
}

TEST(AnAccountsGuesser, FromOneAddressSlowsThatAddressAndNotTheOwnersOther) {
    const ScratchFolder folder;
    // The clock never moves here, so a wait, once imposed, cannot run out during the test.
    const std::atomic<std::int64_t> nowMs = kStartMs;
    const HttpServer server({.dataDir = folder.path(), .threads = 8, .nowMs = [&] { return nowMs.load(); }});
    ASSERT_EQ(loginFrom(server.url(), "127.0.0.3", "关羽", kPassword)["Result"], 1);

    int checked = 0;
    int slowed = 0;
    for (int guess = 0; guess < 40; ++guess) {
        const Json answer = loginFrom(server.url(), "127.0.0.2", "关羽", kWrongPassword);
        // An answer with any other message raises neither counter, so 5 and 35 together account
        // for all 40 guesses.
        checked += answer["Message"] == kWrongGuessMessage ? 1 : 0;
        slowed += answer.value("Message", "").starts_with("尝试次数过多") ? 1 : 0;
    }
    EXPECT_EQ(checked, 5);
    EXPECT_EQ(slowed, 35);

    const Json owner = loginFrom(server.url(), "127.0.0.3", "关羽", kPassword);
    EXPECT_EQ(owner["Result"], 1);
    EXPECT_EQ(owner["Name"], "关羽");
    // Even the right password is refused from the guessing address. The wait is still the first
    // one of 2 seconds, so the 35 refused tries did not lengthen it.
    EXPECT_EQ(loginFrom(server.url(), "127.0.0.2", "关羽", kPassword)["Message"],
              "尝试次数过多，请2秒后再试");
}

/// The service alone, with a clock that the test moves.
class Logins : public testing::Test {
protected:
    Json login(const std::string& name, const std::string& password = kPassword,
               std::string_view peer = "10.0.0.1") {
        const std::string body = wire::writeJson({{"Name", name}, {"Password", password}});
        const Api::Answer answer = api->answer({.path = "account/login", .body = body, .peer = peer});
        // A wrong password or a refused name still comes with status 200; the outcome is in Result
        // and Message. Requests that should fail by status must call the Api themselves.
        EXPECT_EQ(answer.status, 200) << answer.error;
        return wire::parseJson(answer.body).value_or(Json());
    }

    int resume(const std::string& token) {
        return api->answer({.path = "account/resume", .token = token, .peer = "10.0.0.1"}).status;
    }

    /// Puts a new service on the same folder, as a restart of the server would.
    void restart() {
        // The old service lets go of the folder before the new one opens it. The clock belongs to
        // the fixture and runs on, so waits and token ages continue over the restart.
        api.reset();
        api.emplace(folder.path(), Settings{}, [this] { return nowMs.load(); });
    }

    // The order of these members matters: the service is built last, from the folder and the
    // clock, and is destroyed first, while both still exist.
    ScratchFolder folder;
    std::atomic<std::int64_t> nowMs = kStartMs;
    std::optional<Api> api{std::in_place, folder.path(), Settings{}, [this] { return nowMs.load(); }};
};

TEST_F(Logins, EachHostWaitsTwiceAsLongAfterEachWrongPasswordUpToEightMinutes) {
    login("关羽");
    for (int guess = 0; guess < 5; ++guess) {
        EXPECT_EQ(login("关羽", kWrongPassword, "10.0.0.2")["Message"], kWrongGuessMessage);
    }
    // Each round tries the right password during the wait, a wrong one a millisecond before its
    // end, and a wrong one at its end. Only the last is checked, and it doubles the wait: 2, 4, 8
    // and so on to 512 seconds, where it stays. The refused tries change nothing, or the round's
    // last guess would not be checked on time.
    for (const int waitSeconds : {2, 4, 8, 16, 32, 64, 128, 256, 512, 512}) {
        EXPECT_EQ(login("关羽", kPassword, "10.0.0.2")["Message"],
                  fmt::format("尝试次数过多，请{}秒后再试", waitSeconds));
        // For a wait of 2 seconds this moves the clock by 1999 ms. The single millisecond left is
        // reported as 1 second, because the remaining time is rounded up.
        nowMs += waitSeconds * 1000 - 1;
        EXPECT_EQ(login("关羽", kWrongPassword, "10.0.0.2")["Message"], "尝试次数过多，请1秒后再试");
        nowMs += 1;
        EXPECT_EQ(login("关羽", kWrongPassword, "10.0.0.2")["Message"], kWrongGuessMessage);
    }
    // Restarting the server gives the guesser no fresh tries.
    restart();
    EXPECT_EQ(login("关羽", kPassword, "10.0.0.2")["Message"], "尝试次数过多，请512秒后再试");
    EXPECT_EQ(login("关羽", kPassword, "10.0.0.3")["Result"], 1);

    // The last guess of the loop began another wait of 512 seconds. Once it is over, the right
    // password clears the count, so five wrong guesses in a row are checked again.
    nowMs += 512 * 1000;
    EXPECT_EQ(login("关羽", kPassword, "10.0.0.2")["Result"], 1);
    for (int guess = 0; guess < 5; ++guess) {
        EXPECT_EQ(login("关羽", kWrongPassword, "10.0.0.2")["Message"], kWrongGuessMessage);
    }
}

TEST_F(Logins, GuessesSentSideBySideAreSlowedToo) {
    login("关羽");
    std::atomic<int> checked = 0;
    {
        // The threads join when this vector goes out of scope, so the count is final before it is
        // compared. The service has to check and count a guess as one step: if the 16 read the
        // count before others raised it, more than 5 would be checked.
        std::vector<std::jthread> guessers;
        for (int guesser = 0; guesser < 16; ++guesser) {
            guessers.emplace_back([&] {
                checked += login("关羽", kWrongPassword, "10.0.0.2")["Message"] == kWrongGuessMessage ? 1 : 0;
            });
        }
    }
    EXPECT_EQ(checked, 5);
}

TEST_F(Logins, KeepsTheWrongGuessesOfAboutADayOnly) {
    login("关羽");
    // Counts the rows through a second connection to the file that the running service uses,
    // opened anew for each call.
    const auto guessersKept = [&] {
        Database db(folder.path() / "server.db");
        Rows count = db.query("SELECT count(*) FROM wrong_guesses");
        count.next();
        return count.number(0);
    };
    {
        std::vector<std::jthread> guessers;
        for (int host = 0; host < 12; ++host) {
            // The host number is captured by value, since the loop changes it while the threads
            // are still starting.
            guessers.emplace_back(
                [&, host] { login("关羽", kWrongPassword, fmt::format("10.1.0.{}", host)); });
        }
    }
    EXPECT_EQ(guessersKept(), 12);
    // The twelve guesses are now exactly a day old and still kept, so the new one makes 13. One
    // millisecond later they are too old: the next guess leaves only itself and the one from
    // 10.2.0.1.
    nowMs += kDayMs;
    login("关羽", kWrongPassword, "10.2.0.1");
    EXPECT_EQ(guessersKept(), 13);
    nowMs += 1;
    login("关羽", kWrongPassword, "10.2.0.2");
    EXPECT_EQ(guessersKept(), 2);
}

TEST_F(Logins, ATokenEndsAfterThirtyDaysUnused) {
    login("关羽");
    // Three logins give three tokens of the same account, and each ages by its own last use. Using
    // one does not keep the others alive.
    const std::string usedOnDay29 = login("关羽")["Token"];
    const std::string neverUsed = login("关羽")["Token"];
    const std::string usedOnDay20 = login("关羽")["Token"];
    const auto expect = [&](const std::string& token, int status, int day) {
        EXPECT_EQ(resume(token), status) << "on day " << day;
    };
    nowMs = kStartMs + 20 * kDayMs;
    expect(usedOnDay20, 200, 20);
    nowMs = kStartMs + 29 * kDayMs;
    expect(usedOnDay29, 200, 29);
    nowMs = kStartMs + 31 * kDayMs;
    expect(neverUsed, 401, 31);
    expect(usedOnDay29, 200, 31);
    // On day 49 this token was last used 29 days ago, on day 20, so it works and its thirty days
    // start again. By day 80 it has been idle for 31 days and is refused.
    nowMs = kStartMs + 49 * kDayMs;
    expect(usedOnDay20, 200, 49);
    nowMs = kStartMs + 80 * kDayMs;
    expect(usedOnDay20, 401, 80);
    // The account itself stays: its password brings a token that works.
    EXPECT_EQ(resume(login("关羽")["Token"]), 200);
    expect(neverUsed, 401, 80);
}

TEST_F(Logins, AnOlderDatabaseKeepsItsTokensForThirtyDaysFromTheUpgrade) {
    struct Case {
        const char* older;
        const char* sql;
    };
    // A file as the first version wrote it, and one that the first version opened after the second.
    for (const Case& c : {Case{"first version", "ALTER TABLE tokens DROP COLUMN last_used_ms"},
                          Case{"opened by the first version", "UPDATE tokens SET last_used_ms = 0"}}) {
        SCOPED_TRACE(c.older);
        // The second case turns the clock back and reuses the account, after the first has moved
        // on 459 days.
        nowMs = kStartMs;
        const std::string token = login("关羽")["Token"];
        // The service must be gone before its tables are changed underneath it.
        api.reset();
        {
            Database db(folder.path() / "server.db");
            db.transaction([&] {
                db.run("DROP TABLE wrong_guesses");
                db.run(c.sql);
                // The version number tells the next service that this file still needs the
                // upgrade, which sets it to 2 again.
                db.run("PRAGMA user_version = 1");
            });
        }
        // The token is 400 days old but has no usable time of last use. The upgrade counts it as
        // used now, so it lives on. It is used again 29 days later, and after 30 more full days
        // without use it is refused.
        nowMs = kStartMs + 400 * kDayMs;
        restart();
        EXPECT_EQ(resume(token), 200);
        nowMs += 29 * kDayMs;
        EXPECT_EQ(resume(token), 200);
        nowMs += 30 * kDayMs;
        EXPECT_EQ(resume(token), 401);
        // Noting this guess needs the wrong_guesses table dropped above, so the upgrade must have
        // created it again.
        EXPECT_EQ(login("关羽", kWrongPassword)["Message"], kWrongGuessMessage);

        Database db(folder.path() / "server.db");
        Rows version = db.query("PRAGMA user_version");
        version.next();
        EXPECT_EQ(version.number(0), 2);
    }
}

TEST_F(Logins, ANameIsVisibleTextAndComparedComposed) {
    struct Case {
        const char* sent;
        const char* stored; ///< nullptr: refused.
    };
    // Refused are blanks, invisible and control characters, the empty name and one of 17
    // characters; 16 is the longest allowed. Letters sent with separate accents are stored in
    // composed form, and the length is counted after composing.
    const Case cases[] = {
        {"关\u3000羽", nullptr},
        {"关\u00A0羽", nullptr},
        {"\u200B", nullptr},
        {"云长\u200D", nullptr},
        {"\u202E云长", nullptr},
        {"云\t长", nullptr},
        {"云长\u2028", nullptr},
        {"\u2066云长\u2069", nullptr},
        {"云\u200E长", nullptr},
        {"\u00AD", nullptr},
        {"云\x7F长", nullptr},
        {"", nullptr},
        {"一二三四五六七八九十一二三四五六七", nullptr},
        {"张飞", "张飞"},
        {"一二三四五六七八九十一二三四五六", "一二三四五六七八九十一二三四五六"},
        {"Zoe\u0308", "Zo\u00EB"},
        // Sixteen letters, though sent as thirty-two characters.
        {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e"
         "\u0301e\u0301",
         "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"},
    };
    for (const Case& c : cases) {
        // The first attempt registers an accepted name and the second logs in to it. A refused
        // name must be refused both times, so the first try may not leave an account behind.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const Json answer = login(c.sent);
            if (c.stored == nullptr) {
                EXPECT_EQ(answer, (Json{{"Result", 0}, {"Message", "账号须为1到16个字，不含空格"}}))
                    << c.sent;
            } else {
                EXPECT_EQ(answer["Result"], 1) << c.sent;
                EXPECT_EQ(answer["Name"], c.stored) << c.sent;
            }
        }
    }

    const Json composed = login("Am\u00E9lie");
    const Json decomposed = login("Ame\u0301lie");
    EXPECT_EQ(decomposed["Result"], 1);
    EXPECT_EQ(decomposed["Id"], composed["Id"]);
    EXPECT_EQ(decomposed["Name"], "Am\u00E9lie");
    // The wrong password is checked against the existing account, so the decomposed spelling did
    // not register a second one.
    EXPECT_EQ(login("Ame\u0301lie", kWrongPassword)["Message"], kWrongGuessMessage);

    // Text that is not UTF-8 is no name at all.
    for (const std::string_view name : {"\xE9", "\xED\xA0\x80", "\xC0\xA0"}) {
        // The body is put together by hand so that the broken bytes reach the service as they are.
        // It is refused as a whole with status 400, unlike a well-formed name that breaks the
        // rules, which gets 200 and a message.
        const std::string body = fmt::format(R"({{"Name":"云{}长","Password":"{}"}})", name, kPassword);
        EXPECT_EQ(api->answer({.path = "account/login", .body = body, .peer = "10.0.0.1"}).status, 400);
    }
}

TEST_F(Logins, AnAccountRegisteredUnderANowRefusedNameStillLogsIn) {
    const std::string id = login("placeholder")["Id"];
    {
        // Registering under this name is no longer possible, so an ordinary account is renamed
        // directly in the database.
        Database db(folder.path() / "server.db");
        db.transaction([&] {
            db.run("UPDATE accounts SET name = ? WHERE name = 'placeholder'", std::string_view("关\u3000羽"));
        });
    }
    // The password message, not the one about names, shows that an existing account is looked up
    // before the rules for new names apply.
    EXPECT_EQ(login("关\u3000羽", kWrongPassword)["Message"], kWrongGuessMessage);
    const Json answer = login("关\u3000羽");
    EXPECT_EQ(answer["Result"], 1);
    EXPECT_EQ(answer["Id"], id);
    EXPECT_EQ(answer["Name"], "关\u3000羽");
    EXPECT_EQ(resume(answer["Token"]), 200);
}

/// Noting a token's use is not what the player asked for: a disk too full for it refuses the player nothing.
TEST(ServerDisk, AFullDiskStillAnswersATokensReads) {
    const ScratchFolder folder;
    TestDisk::run(
        [&] {
            // The small disk has to be in place before the server starts, so that its database
            // lies on it.
            TestDisk::mountSmall(folder.path(), 8 << 20);
            std::atomic<std::int64_t> nowMs = kStartMs;
            const HttpServer server(
                {.dataDir = folder.path(), .threads = 2, .nowMs = [&] { return nowMs.load(); }});
            ServerClient guan(server.url());
            guan.login("关羽");
            const Json query = {{"Platform", "android_7185"}, {"Id", guan.id}, {"Ticket", 0}};
            ASSERT_EQ(guan.ask("ticket/query", query)["Result"], 1);
            TestDisk::fill(folder.path());
            // A day passes before each round, so each use of the token is later than the last one
            // noted, while the disk has no room to note it.
            for (int day = 1; day <= 3; ++day) {
                nowMs += kDayMs;
                EXPECT_EQ(guan.ask("ticket/query", query), (Json{{"Result", 1}, {"Ticket", 0}})) << day;
                EXPECT_EQ(guan.send("account/resume", "{}").status, 200) << day;
            }
            TestDisk::makeRoom(folder.path());
        },
        true);
}

} // namespace
} // namespace iron::server
