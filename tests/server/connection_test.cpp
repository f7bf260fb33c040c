#include "bench/server_client.h"
#include "common/scratch_folder.h"
#include "server/host_lanes.h"
#include "server/http_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <optional>
#include <thread>

namespace iron::server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* kPassword = "a-good-password";

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int portOf(const HttpServer& server) {
    return std::stoi(server.url().substr(server.url().rfind(':') + 1));
}

std::string loginBody(const std::string& name) {
    return wire::writeJson({{"Name", name}, {"Password", kPassword}});
}

std::string postHead(const std::string& path, std::size_t bodyBytes) {
    return "POST /" + path + " HTTP/1.1\r\nHost: oath\r\nContent-Length: " + std::to_string(bodyBytes) +
           "\r\n\r\n";
}

/// A raw connection from a chosen loopback address, to send as slowly as an attacker would.
class Connection {
public:
    Connection(const char* source, int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in from{};
        from.sin_family = AF_INET;
        inet_pton(AF_INET, source, &from.sin_addr);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        connected_ = ::bind(socket_, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
                     ::connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
    }
    ~Connection() { ::close(socket_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool connected() const { return connected_; }

    /// Whether the server has answered or closed its end.
    bool ended() const {
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        return ::poll(&ready, 1, 0) > 0;
    }

    /// False when the server has ended the connection before these bytes went.
    bool send(std::string_view bytes) {
        if (ended()) {
            return false;
        }
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }

    /// All that the server sent before it closed its end; none when it kept the connection open that long.
    std::optional<std::string> answer(Clock::duration within = 5s) {
        const auto until = Clock::now() + within;
        std::string text;
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
            if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0) {
                return std::nullopt;
            }
            std::array<char, 4096> bytes{};
            const ssize_t count = ::recv(socket_, bytes.data(), bytes.size(), 0);
            if (count <= 0) {
                return text;
            }
            text.append(bytes.data(), static_cast<std::size_t>(count));
        }
    }

private:
    int socket_;
    bool connected_ = false;
};

TEST(HostLanes, ServesAFewOfAHostAtOnceAndHandsTheRestTheirTurnInOrder) {
    HostLanes lanes({.lanes = 2, .waitingPerHost = 2, .waitingInAll = 3});
    using Turn = HostLanes::Turn;
    for (const int socket : {10, 11}) {
        EXPECT_EQ(lanes.arrive("a", socket), Turn::Serve);
    }
    EXPECT_EQ(lanes.arrive("a", 12), Turn::Wait);
    EXPECT_EQ(lanes.arrive("a", 13), Turn::Wait);
    EXPECT_EQ(lanes.arrive("a", 14), Turn::Refuse) << "beyond the host's bound";
    EXPECT_EQ(lanes.arrive("b", 20), Turn::Serve) << "another host has lanes of its own";
    EXPECT_EQ(lanes.arrive("b", 21), Turn::Serve);
    EXPECT_EQ(lanes.arrive("b", 22), Turn::Wait);
    EXPECT_EQ(lanes.arrive("b", 23), Turn::Refuse) << "beyond the bound of all hosts";

    EXPECT_EQ(lanes.next("a"), 12);
    EXPECT_EQ(lanes.next("a"), 13);
    EXPECT_EQ(lanes.next("a"), std::nullopt);
    EXPECT_EQ(lanes.arrive("a", 15), Turn::Serve) << "a freed lane";
    EXPECT_EQ(lanes.arrive("a", 16), Turn::Wait);
    EXPECT_EQ(lanes.next("a"), 16);
    EXPECT_EQ(lanes.next("a"), std::nullopt);
    EXPECT_EQ(lanes.next("a"), std::nullopt);
    for (const int socket : {17, 18}) {
        EXPECT_EQ(lanes.arrive("a", socket), Turn::Serve) << "an idle host starts afresh";
    }
}

// As hosted: 64 workers, and the lanes that it gives one host.
TEST(SlowSenders, HoldAFewWorkersOfTheirOwnHostAndLeaveTheRestToOthers) {
    constexpr int kDrips = 150;
    constexpr auto kDripInterval = 2s;
    constexpr int kLeastRounds = 2;
    constexpr int kMostRounds = 5;
    constexpr double kPromptSeconds = 4;
    constexpr int kMostTries = 100;
    constexpr auto kBetweenTries = 20ms;

    const ScratchFolder folder;
    const HttpServer server({.dataDir = folder.path()});
    ServerClient owner(server.url());
    owner.source = "127.0.0.3";
    ASSERT_EQ(owner.login("孙权")["Result"], 1);

    // Each would be a sound login, were it sent whole.
    const std::string request = postHead("account/login", loginBody("孙权").size()) + loginBody("孙权");
    std::vector<std::unique_ptr<Connection>> drips;
    for (int i = 0; i < kDrips; ++i) {
        drips.push_back(std::make_unique<Connection>("127.0.0.2", portOf(server)));
        ASSERT_TRUE(drips.back()->connected());
    }

    std::future<double> login;
    const auto attack = Clock::now();
    for (int round = 0; round < kMostRounds; ++round) {
        for (const auto& drip : drips) {
            drip->send(request.substr(static_cast<std::size_t>(round), 1));
        }
        if (round == 0) {
            login = std::async(std::launch::async, [&] {
                const auto start = Clock::now();
                EXPECT_EQ(ServerClient(owner).login("孙权")["Result"], 1);
                return secondsSince(start);
            });
        }
        // Once the owner is answered and the drips have gone on past their first byte, all has been seen.
        if (round + 1 >= kLeastRounds && login.wait_for(0s) == std::future_status::ready) {
            break;
        }
        std::this_thread::sleep_for(kDripInterval);
    }
    const double attackSeconds = secondsSince(attack);
    const auto turnedAway = std::ranges::count_if(drips, [](const auto& drip) { return drip->ended(); });
    drips.clear();
    const double loginSeconds = login.get();
    RecordProperty("attackSeconds", std::to_string(attackSeconds));
    RecordProperty("loginSeconds", std::to_string(loginSeconds));
    RecordProperty("dripsTurnedAway", std::to_string(turnedAway));
    EXPECT_LT(loginSeconds, kPromptSeconds) << "the attack lasted " << attackSeconds << " s";

    ServerClient dripper(server.url());
    dripper.source = "127.0.0.2";
    const auto after = Clock::now();
    // The drips still waiting are let go only as the lanes reach them, and until the server has seen them end
    // it may still turn their host away unanswered, which is right.
    ServerClient::Answer again;
    int tries = 0;
    while (again.status == 0 && tries < kMostTries && secondsSince(after) < kPromptSeconds) {
        if (tries++ > 0) {
            std::this_thread::sleep_for(kBetweenTries);
        }
        again = dripper.send("account/login", loginBody("孙权"));
    }
    RecordProperty("dripperTries", std::to_string(tries));
    EXPECT_EQ(again.status, 200);
    EXPECT_THAT(again.body, HasSubstr(R"("Result":1)"));
    EXPECT_THAT(dripper.get("announcement"), Not(testing::IsEmpty()));
    EXPECT_LT(secondsSince(after), kPromptSeconds) << "its host is served again once the drips stop";
}

class ARequest : public testing::Test {
protected:
    static constexpr auto kDeadline = 1500ms;

    ScratchFolder folder;
    HttpServer server{{.dataDir = folder.path(), .threads = 4, .requestDeadline = kDeadline}};
};

TEST_F(ARequest, ThatDawdlesPastTheDeadlineIsCutOffUnanswered) {
    constexpr auto kByteInterval = 100ms;
    struct Case {
        const char* what;
        std::string atOnce;
        std::string dripped;
    };
    const std::vector<Case> cases = {
        {"headers", "", "GET /gettime HTTP/1.1\r\nHost: oath\r\nAccept: */*\r\n\r\n"},
        {"body", postHead("account/login", loginBody("曹操").size()), loginBody("曹操")},
    };
    for (const Case& dawdle : cases) {
        SCOPED_TRACE(dawdle.what);
        ASSERT_GT(dawdle.dripped.size() * kByteInterval, 2 * kDeadline);
        // The deadline runs from when a worker takes the connection up, which may come before connect
        // returns.
        const auto start = Clock::now();
        Connection connection("127.0.0.1", portOf(server));
        ASSERT_TRUE(connection.send(dawdle.atOnce));
        std::size_t sent = 0;
        while (sent < dawdle.dripped.size() && connection.send(dawdle.dripped.substr(sent, 1))) {
            ++sent;
            std::this_thread::sleep_for(kByteInterval);
        }
        const double cutSeconds = secondsSince(start);
        EXPECT_LT(sent, dawdle.dripped.size()) << "cut off before the whole request was sent";
        EXPECT_GE(cutSeconds, std::chrono::duration<double>(kDeadline).count())
            << "and not before its deadline";
        const std::optional<std::string> answer = connection.answer();
        ASSERT_TRUE(answer) << "the connection is closed";
        EXPECT_THAT(*answer, Not(StartsWith("HTTP/1.1 2")));
    }
    EXPECT_EQ(ServerClient(server.url()).login("曹操")["Result"], 1) << "it went on serving";
}

TEST_F(ARequest, WithABigBodySentSteadilyWithinTheDeadlineIsAnswered) {
    constexpr std::size_t kPieces = 16;
    constexpr std::size_t kPieceBytes = 3 << 20 >> 4;
    constexpr auto kPause = 25ms;
    // Blanks are allowed between the members of the object, so the body is a sound login however long.
    const std::string login = loginBody("刘备");
    const std::string body =
        login.substr(0, login.size() - 1) + std::string(kPieces * kPieceBytes, ' ') + "}";
    ASSERT_LT(body.size(), wire::kMaxBodyBytes);

    Connection connection("127.0.0.1", portOf(server));
    ASSERT_TRUE(connection.send(postHead("account/login", body.size())));
    for (std::size_t at = 0; at < body.size(); at += kPieceBytes) {
        ASSERT_TRUE(connection.send(std::string_view(body).substr(at, kPieceBytes)));
        std::this_thread::sleep_for(kPause);
    }
    const std::optional<std::string> answer = connection.answer();
    ASSERT_TRUE(answer);
    EXPECT_THAT(*answer, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(*answer, HasSubstr(R"("Result":1)"));
}

// With few lanes, the connections of one host past them wait and are then served, and past the bound on
// waiting are closed unanswered, while another host is served meanwhile. The server takes up connections on
// several workers side by side, so which of them it saw last, and turns away, is its own; and it may close
// one before the first bytes sent on it arrive or after. All of that is right.
TEST(ConnectionsOfOneHost, PastItsLanesWaitTheirTurnAndPastTheBoundAreTurnedAway) {
    constexpr std::size_t kLanes = 2;
    constexpr std::size_t kWaiting = 4 * kLanes;
    constexpr std::size_t kTurnedAway = 3;
    const ScratchFolder folder;
    const HttpServer server({.dataDir = folder.path(), .threads = 8, .lanesPerHost = kLanes});

    const std::string request = "GET /gettime HTTP/1.1\r\nHost: oath\r\n\r\n";
    const std::size_t half = request.size() / 2;
    std::vector<std::unique_ptr<Connection>> connections;
    for (std::size_t i = 0; i < kLanes + kWaiting + kTurnedAway; ++i) {
        connections.push_back(std::make_unique<Connection>("127.0.0.2", portOf(server)));
        ASSERT_TRUE(connections.back()->connected());
        // Refused when the server has already turned it away; one that it keeps takes these bytes.
        connections.back()->send(request.substr(0, half));
    }
    const auto countEnded = [&] {
        return static_cast<std::size_t>(
            std::ranges::count_if(connections, [](const auto& c) { return c->ended(); }));
    };
    const auto start = Clock::now();
    while (countEnded() < kTurnedAway && secondsSince(start) < 5) {
        std::this_thread::sleep_for(10ms);
    }
    ServerClient other(server.url());
    other.source = "127.0.0.3";
    EXPECT_EQ(other.login("张飞")["Result"], 1) << "another host has lanes of its own";

    // Those ended by now were closed at once, with the lanes still held by halves of requests.
    std::vector<Connection*> kept;
    for (const auto& connection : connections) {
        if (connection->ended()) {
            EXPECT_EQ(connection->answer(), "") << "turned away unanswered";
        } else {
            kept.push_back(connection.get());
        }
    }
    EXPECT_EQ(connections.size() - kept.size(), kTurnedAway);

    // All are sent whole before any answer is awaited: those waiting are served only as the lanes free.
    for (Connection* connection : kept) {
        ASSERT_TRUE(connection->send(request.substr(half))) << "the server closes none that it kept";
    }
    for (Connection* connection : kept) {
        const std::optional<std::string> answer = connection->answer();
        ASSERT_TRUE(answer);
        EXPECT_THAT(*answer, StartsWith("HTTP/1.1 200"));
    }
}

} // namespace
} // namespace iron::server
