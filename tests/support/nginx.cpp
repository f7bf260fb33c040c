/*
 * Runs nginx as a child process on the block fenced in the hosting guide, so that a test exercises
 * the text that a host copies. The constructor finds a program, cuts the block out of the guide
 * and lets start() try up to five ports. Each try rewrites the block for the test, writes a
 * configuration around it into the scratch folder and spawns nginx there. Afterwards errorLog()
 * and requests() learn what nginx did only from the files in that folder. Every edit to the block
 * throws when its text is gone, so a changed guide cannot slip past the tests.
 */
#include "support/nginx.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace iron {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
/// Where the guide has the game server listen: its default.
constexpr const char* kGuideUpstream = "http://127.0.0.1:8180";

// A file that cannot be opened reads as empty, not as an error: a missing guide then shows up in
// hostingGuideBlock() as one without a block.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::istringstream text(contentsOf(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Only builds the error; the callers throw it.
std::runtime_error guideLacks(const std::string& what) {
    return std::runtime_error(fmt::format("the nginx block of {} no longer has {}: the test through nginx "
                                          "replaces it",
                                          IRON_OATH_HOSTING_GUIDE, what));
}

/// Replaces every match of `pattern`, of which there must be at least one.
std::string replaceAll(const std::string& text, const std::string& pattern, const std::string& with,
                       const std::string& what) {
    // The pattern is a regular expression even when it is kGuideUpstream, whose dots then match
    // any character. In `with`, a dollar sign would refer to a match; none of the replacements
    // here has one.
    const std::regex expression(pattern);
    if (!std::regex_search(text, expression)) {
        throw guideLacks(what);
    }
    return std::regex_replace(text, expression, with);
}

sockaddr_in loopback(int port) {
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {},
                        .sin_zero = {}};
    inet_pton(AF_INET, kLoopback, &address.sin_addr);
    return address;
}

/// A loopback port that nobody listens on just now.
int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel choose, and getsockname then tells which port it took.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
                       getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    ::close(socket);
    return bound ? ntohs(address.sin_port) : 0;
}

bool accepts(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

/// The program that ./check unpacked, or else an installed nginx.
std::string findProgram() {
    for (const std::string program : {IRON_OATH_UNPACKED_NGINX, "/usr/sbin/nginx"}) {
        if (access(program.c_str(), X_OK) == 0) {
            return program;
        }
    }
    throw std::runtime_error("this test runs nginx in front of the server: ./check unpacks its program into "
                             "build/tools/nginx, or install Debian's nginx-light");
}

} // namespace

std::string hostingGuideBlock() {
    // A guide of the opening fence, "a;", a newline and the closing fence has start 0 and an
    // opening of 9 characters. The search finds the newline at 11, and 11 + 1 - 0 - 9 gives the 3
    // characters of "a;" with its newline.
    const std::string guide = contentsOf(IRON_OATH_HOSTING_GUIDE);
    constexpr std::string_view kOpening = "```nginx\n";
    const std::size_t start = guide.find(kOpening);
    // A missing opening leaves npos in both positions, so the one check below covers a missing
    // opening and a missing end.
    const std::size_t end = start == std::string::npos ? start : guide.find("\n```", start + kOpening.size());
    if (end == std::string::npos) {
        throw std::runtime_error(fmt::format("{} has no block fenced as ```nginx", IRON_OATH_HOSTING_GUIDE));
    }
    if (guide.find(kOpening, end) != std::string::npos) {
        throw std::runtime_error(fmt::format(
            "{} has more than one block fenced as ```nginx: the test runs one", IRON_OATH_HOSTING_GUIDE));
    }
    return guide.substr(start + kOpening.size(), end + 1 - start - kOpening.size());
}

std::string blockForTest(const std::string& block, int listenPort, int serverPort) {
    std::string test = replaceAll(block, R"(listen\s[^;]*;)",
                                  fmt::format("listen {}:{};", kLoopback, listenPort), "a listen line");
    // No certificate that the game's own client would trust can be made for a test, so plain HTTP.
    test = replaceAll(test, R"(\n[ \t]*ssl_certificate\s[^;]*;)", "", "an ssl_certificate line");
    // The pattern above wants white space right after ssl_certificate, so it leaves the key's line
    // for this one. Both begin at the line break before the directive and so take out the whole
    // line.
    test = replaceAll(test, R"(\n[ \t]*ssl_certificate_key\s[^;]*;)", "", "an ssl_certificate_key line");
    return replaceAll(test, kGuideUpstream, fmt::format("http://{}:{}", kLoopback, serverPort),
                      fmt::format("a proxy_pass to {}", kGuideUpstream));
}

LoginLimit loginLimitOf(const std::string& block) {
    std::smatch rate;
    if (!std::regex_search(block, rate, std::regex(R"(limit_req_zone[^;]*rate=(\d+)r/([sm]))"))) {
        throw guideLacks("a limit_req_zone with a rate");
    }
    std::smatch burst;
    // The search may not cross a closing brace, so a burst in a later location is not mistaken for
    // the login's.
    if (!std::regex_search(block, burst, std::regex(R"(location = /account/login \{[^}]*burst=(\d+))"))) {
        throw guideLacks("a limit_req with a burst in location = /account/login");
    }
    // A rate counts per second or per minute: 30r/m gives 30 / 60 = 0.5 per second, and 5r/s gives
    // 5.
    return {.perSecond = std::stod(rate[1]) / (rate[2] == "m" ? 60 : 1), .burst = std::stoi(burst[1])};
}

Nginx::Nginx(const std::string& serverUrl) {
    const std::string program = findProgram();
    const std::string guideBlock = hostingGuideBlock();
    // The port follows the last colon, and stoi stops at the first character that is no digit, so
    // a URL that ends in ":8180/" gives 8180.
    const int serverPort = std::stoi(serverUrl.substr(serverUrl.rfind(':') + 1));
    // Another program may take the port between our look and nginx's listening; then try another.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (start(program, guideBlock, serverPort)) {
            return;
        }
    }
    // Attempts append to one log, so this shows the messages of all five. A constructor that
    // throws runs no destructor, which is why start() itself must leave no process behind when it
    // fails.
    throw std::runtime_error("nginx did not start: " + contentsOf(folder_.path() / "nginx.log"));
}

Nginx::~Nginx() {
    // This runs before the members are destroyed, so nginx is gone before folder_, where it
    // writes, goes too.
    stop();
}

std::vector<std::string> Nginx::errorLog() const {
    return linesOf(folder_.path() / "nginx.log");
}

// When the time is up it gives the lines there are, and it may give more than `expected`, so the
// caller has to check the number.
std::vector<std::string> Nginx::requests(std::size_t expected) const {
    constexpr auto kLongestWait = 5s;
    for (const auto start = std::chrono::steady_clock::now();;) {
        std::vector<std::string> lines = linesOf(folder_.path() / "access.log");
        if (lines.size() >= expected || std::chrono::steady_clock::now() - start > kLongestWait) {
            return lines;
        }
        std::this_thread::sleep_for(10ms);
    }
}

// Gives true once the port accepts a connection. It gives false, with no process left, when nginx
// exits or does not listen in time, and throws when the process cannot be made. The configuration
// turns off both the daemon and the master process, so pid_ is the nginx that serves, and killing
// it is enough.
bool Nginx::start(const std::string& program, const std::string& guideBlock, int serverPort) {
    const int port = freePort();
    block_ = blockForTest(guideBlock, port, serverPort);
    const std::string dir = folder_.path().string();
    // Around the block, what Debian's nginx.conf would hold, in the test's folder.
    std::ofstream(folder_.path() / "nginx.conf")
        << "daemon off; master_process off; worker_processes 1;\n"
        << "pid " << dir << "/nginx.pid; error_log stderr error;\n"
        << "events { worker_connections 512; }\n"
        << "http {\n"
        << "log_format brief '$remote_addr $status $uri';\n"
        << "access_log " << dir << "/access.log brief;\n"
        << "client_body_temp_path " << dir << "/body; proxy_temp_path " << dir << "/proxy;\n"
        << "fastcgi_temp_path " << dir << "/fastcgi; uwsgi_temp_path " << dir << "/uwsgi;\n"
        << "scgi_temp_path " << dir << "/scgi;\n"
        << block_ << "}\n";

    const std::string log = (folder_.path() / "nginx.log").string();
    const std::string config = (folder_.path() / "nginx.conf").string();
    // -e takes effect before the configuration is read, so even a complaint about the
    // configuration reaches the log through standard error.
    std::vector<std::string> words{program, "-p", dir, "-c", config, "-e", "stderr"};
    std::vector<char*> argv;
    // The pointers lead into the strings of `words`, which must stay unchanged until the process
    // has been spawned.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // posix_spawn returns its error number and need not set errno, so strerror gets the returned
    // value.
    const int error = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        throw std::runtime_error("cannot run nginx: " + std::string(std::strerror(error)));
    }

    // 500 looks with pauses of 10 ms make about five seconds.
    for (int look = 0; look < 500; ++look) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            // waitpid has reaped the process, and its number may be given to another. With -1,
            // stop() will not kill that one.
            pid_ = -1;
            return false;
        }
        if (accepts(port)) {
            url_ = fmt::format("http://{}:{}/", kLoopback, port);
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    // Still running but not listening: it must end here, since the next attempt overwrites pid_.
    stop();
    return false;
}

void Nginx::stop() {
    if (pid_ > 0) {
        // Not SIGTERM: nginx without its master process may take that signal just before it sleeps on its
        // sockets, and then it sleeps on until the next connection. Nothing of it needs to be kept.
        kill(pid_, SIGKILL);
        // Without this wait the killed process would remain as a zombie until the test program
        // ends.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

} // namespace iron
