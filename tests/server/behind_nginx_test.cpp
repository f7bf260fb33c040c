#include "bench/server_client.h"
#include "common/scratch_folder.h"
#include "server/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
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
constexpr const char* kSlowedMessage = "尝试次数过多，请2秒后再试";
constexpr const char* kProxy = "127.0.0.1";
constexpr const char* kGuesser = "127.0.0.4";
constexpr const char* kOwner = "127.0.0.5";
constexpr const char* kStranger = "127.0.0.6";

int portOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

sockaddr_in proxyAddress(int port) {
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {},
                        .sin_zero = {}};
    inet_pton(AF_INET, kProxy, &address.sin_addr);
    return address;
}

/// A port on the proxy's address that nobody listens on just now.
int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = proxyAddress(0);
    socklen_t size = sizeof address;
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
                       getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    ::close(socket);
    return bound ? ntohs(address.sin_port) : 0;
}

bool accepts(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = proxyAddress(port);
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

/// nginx set up as the hosting guide has it in front of a game server, but on plain HTTP and a free loopback
/// port, in a folder of its own: an ordinary process that needs no root.
class Nginx {
public:
    explicit Nginx(const std::string& serverUrl) {
        const std::filesystem::path program = findProgram();
        // Another program may take the port between our look and nginx's listening; then try another.
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (start(program, serverUrl)) {
                return;
            }
        }
        throw std::runtime_error("nginx did not start: " + log());
    }
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;

    ~Nginx() { stop(); }

    const std::string& url() const { return url_; }

private:
    /// The program that ./check unpacked, or else an installed nginx.
    static std::filesystem::path findProgram() {
        for (const std::filesystem::path program : {IRON_OATH_UNPACKED_NGINX, "/usr/sbin/nginx"}) {
            if (access(program.c_str(), X_OK) == 0) {
                return program;
            }
        }
        throw std::runtime_error(
            "this test runs nginx in front of the server: ./check unpacks its program into "
            "build/tools/nginx, or install Debian's nginx-light");
    }

    bool start(const std::filesystem::path& program, const std::string& serverUrl) {
        const int port = freePort();
        const std::string dir = folder_.path().string();
        std::ofstream(folder_.path() / "nginx.conf")
            << "daemon off; master_process off; worker_processes 1;\n"
            << "pid " << dir << "/nginx.pid; error_log stderr error;\n"
            << "events { worker_connections 512; }\n"
            << "http {\n"
            << "  access_log off;\n"
            << "  client_body_temp_path " << dir << "/body; proxy_temp_path " << dir << "/proxy;\n"
            << "  fastcgi_temp_path " << dir << "/fastcgi; uwsgi_temp_path " << dir << "/uwsgi;\n"
            << "  scgi_temp_path " << dir << "/scgi;\n"
            << "  server {\n"
            << "    listen " << kProxy << ":" << port << ";\n"
            << "    client_max_body_size 4m;\n"
            << "    location / {\n"
            << "      proxy_pass http://127.0.0.1:" << portOf(serverUrl) << ";\n"
            << "      proxy_set_header X-Forwarded-For $proxy_add_x_forwarded_for;\n"
            << "    }\n"
            << "  }\n"
            << "}\n";

        const std::string log = (folder_.path() / "nginx.log").string();
        const std::string config = (folder_.path() / "nginx.conf").string();
        std::vector<std::string> words{program.string(), "-p", dir, "-c", config, "-e", "stderr"};
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0600);
        const int error = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (error != 0) {
            throw std::runtime_error("cannot run nginx: " + std::string(std::strerror(error)));
        }

        for (int look = 0; look < 500; ++look) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            if (accepts(port)) {
                url_ = fmt::format("http://{}:{}/", kProxy, port);
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        stop();
        return false;
    }

    void stop() {
        if (pid_ > 0) {
            // Not SIGTERM: nginx without its master process may take that signal just before it sleeps on its
            // sockets, and then it sleeps on until the next connection. Nothing of it needs to be kept.
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

    std::string log() const {
        std::ifstream file(folder_.path() / "nginx.log");
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    ScratchFolder folder_;
    pid_t pid_ = -1;
    std::string url_;
};

/// The game server with a clock that stands still, so that no wait runs out, behind nginx.
class BehindNginx : public testing::Test {
protected:
    /// With the settings that the host writes in server.json.
    void start(const char* settingsJson) {
        Settings settings = parseSettings(settingsJson);
        server.emplace(HttpServer::Options{.dataDir = folder.path(),
                                           .settings = std::move(settings),
                                           .threads = 8,
                                           .nowMs = [] { return kStartMs; },
                                           .logRequest =
                                               [this](const std::string& line) {
                                                   const std::scoped_lock lock(logMutex);
                                                   logLines.push_back(line);
                                               }});
        nginx.emplace(server->url());
    }

    /// The lines that the server logged; it logs after it answers, so it stops first.
    std::vector<std::string> log() {
        nginx.reset();
        server.reset();
        const std::scoped_lock lock(logMutex);
        return logLines;
    }

    ServerClient client(const char* source, bool viaNginx = true) const {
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
        for (const httplib::Headers& headers : headersOfEach) {
            guesser.headers = headers;
            const Json answer = guesser.login("关羽", kWrongPassword);
            guesses.checked += answer["Message"] == kWrongGuessMessage ? 1 : 0;
            guesses.slowed += answer.value("Message", "").starts_with("尝试次数过多") ? 1 : 0;
        }
        return guesses;
    }

    ScratchFolder folder;
    std::mutex logMutex;
    std::vector<std::string> logLines;
    std::optional<HttpServer> server;
    std::optional<Nginx> nginx;
};

TEST_F(BehindNginx, ThatIsTrustedAGuesserIsSlowedAndTheOwnerLogsInAtOnce) {
    start(R"({"trustedProxies": ["127.0.0.1"]})");
    ASSERT_EQ(client(kOwner).login("关羽", kPassword)["Result"], 1);

    const Guesses guesses = guess(client(kGuesser), std::vector<httplib::Headers>(8));
    EXPECT_EQ(guesses.checked, 5);
    EXPECT_EQ(guesses.slowed, 3);
    const Json owner = client(kOwner).login("关羽", kPassword);
    EXPECT_EQ(owner["Result"], 1) << owner.dump();
    EXPECT_EQ(client(kGuesser).login("关羽", kPassword)["Message"], kSlowedMessage);

    const std::vector<std::string> lines = log();
    EXPECT_THAT(lines, Contains(HasSubstr("127.0.0.4 POST /account/login 200")));
    EXPECT_THAT(lines, Contains(HasSubstr("127.0.0.5 POST /account/login 200")));
    EXPECT_THAT(lines, Each(Not(HasSubstr("127.0.0.1 "))));
}

TEST_F(BehindNginx, ThatIsTrustedLetsNoOtherPeerNameItsOwnAddress) {
    start(R"({"trustedProxies": ["127.0.0.1"]})");
    ASSERT_EQ(client(kOwner).login("关羽", kPassword)["Result"], 1);

    std::vector<httplib::Headers> newAddresses;
    for (int guess = 0; guess < 8; ++guess) {
        newAddresses.push_back({{"X-Forwarded-For", fmt::format("127.0.1.{}", guess)}});
    }
    const Guesses guesses = guess(client(kStranger, false), newAddresses);
    EXPECT_EQ(guesses.checked, 5);
    EXPECT_EQ(guesses.slowed, 3);
    EXPECT_EQ(client(kOwner).login("关羽", kPassword)["Result"], 1);

    EXPECT_THAT(log(), Each(Not(HasSubstr("127.0.1."))));
}

TEST_F(BehindNginx, ThatIsTrustedAnswersBrokenForwardingAndCountsItOnTheSender) {
    start(R"({"trustedProxies": ["127.0.0.1"]})");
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
    EXPECT_EQ(
        std::ranges::count_if(
            lines, [](const std::string& line) { return line.find("127.0.0.6 ") != std::string::npos; }),
        9);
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
