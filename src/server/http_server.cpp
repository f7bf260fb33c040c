#include "server/http_server.h"

#include "server/host_lanes.h"
#include "wire/body.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

namespace iron::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
/// Connections of a host that may wait for each of its lanes, and of all hosts for each worker: enough for
/// the players behind a busy proxy to queue, few enough that the descriptors they hold stay far from the
/// process's limit.
constexpr std::size_t kWaitingPerLane = 4;
constexpr std::size_t kWaitingPerWorker = 4;
constexpr std::size_t kReadBufferBytes = 4096;

std::string_view pathOf(const httplib::Request& request) {
    return std::string_view(request.path).substr(request.path.starts_with('/') ? 1 : 0);
}

bool isServed(const httplib::Request& request) {
    return Api::serves(request.method, pathOf(request));
}

/// One key for each host that a player may hold: an IPv4 address, or the /64 network of an IPv6 one, which a
/// single line to a home is given whole.
std::string peerOf(const std::string& address) {
    constexpr std::string_view kMappedIpv4 = "::ffff:";
    if (address.starts_with(kMappedIpv4) && address.find('.') != std::string::npos) {
        return address.substr(kMappedIpv4.size());
    }
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, address.c_str(), &ipv6) != 1) {
        return address;
    }
    std::fill(std::begin(ipv6.s6_addr) + 8, std::end(ipv6.s6_addr), 0);
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(AF_INET6, &ipv6, text.data(), text.size());
    return std::string(text.data()) + "/64";
}

struct Address {
    std::string ip;
    int port = 0;
};

/// The address in the form that the library gives a request's `remote_addr`, which `peerOf` reads.
Address addressOf(int socket, int (*name)(int, sockaddr*, socklen_t*)) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return {};
    }
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), size, host.data(), host.size(),
                    service.data(), service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return {};
    }
    return {host.data(), std::atoi(service.data())};
}

template <typename Call>
auto retried(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

bool waitFor(int socket, short events, int timeoutMs) {
    pollfd ready{.fd = socket, .events = events, .revents = 0};
    return retried([&] { return poll(&ready, 1, timeoutMs); }) > 0;
}

void closeSocket(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

/// A connection whose request must arrive whole by a deadline: a client that sends a byte now and then,
/// each in time for the wait on a single read, would otherwise hold its worker for as long as it likes.
/// Writing keeps the library's own time-out for each write.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int socket, Clock::time_point deadline, int writeTimeoutMs)
        : socket_(socket), deadline_(deadline), writeTimeoutMs_(writeTimeoutMs),
          remote_(addressOf(socket, getpeername)) {}

    bool is_readable() const override {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
        return left > 0 && waitFor(socket_, POLLIN, static_cast<int>(left));
    }

    bool is_writable() const override { return waitFor(socket_, POLLOUT, writeTimeoutMs_) && isOpen(); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (next_ < filled_) {
            return take(bytes, size);
        }
        if (!is_readable()) {
            return -1;
        }
        if (size >= buffer_.size()) {
            return retried([&] { return recv(socket_, bytes, size, 0); });
        }
        const ssize_t count = retried([&] { return recv(socket_, buffer_.data(), buffer_.size(), 0); });
        if (count <= 0) {
            return count;
        }
        next_ = 0;
        filled_ = static_cast<std::size_t>(count);
        return take(bytes, size);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        if (!is_writable()) {
            return -1;
        }
        return retried([&] { return send(socket_, bytes, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = remote_.ip;
        port = remote_.port;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        const Address local = addressOf(socket_, getsockname);
        ip = local.ip;
        port = local.port;
    }

    socket_t socket() const override { return socket_; }

private:
    ssize_t take(char* bytes, std::size_t size) {
        const std::size_t count = std::min(size, filled_ - next_);
        std::memcpy(bytes, buffer_.data() + next_, count);
        next_ += count;
        return static_cast<ssize_t>(count);
    }

    /// A client that has closed its end cannot read an answer.
    bool isOpen() const {
        if (!waitFor(socket_, POLLIN, 0)) {
            return true;
        }
        char byte = 0;
        return retried([&] { return recv(socket_, &byte, 1, MSG_PEEK); }) > 0;
    }

    int socket_;
    Clock::time_point deadline_;
    int writeTimeoutMs_;
    Address remote_;
    std::array<char, kReadBufferBytes> buffer_{};
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
};

/// The library's server, taking up each connection itself: its request has a deadline, and the host that
/// sent it a few lanes (see HostLanes).
class GuardedServer final : public httplib::Server {
public:
    GuardedServer(std::chrono::milliseconds requestDeadline, HostLanes::Limits limits)
        : requestDeadline_(requestDeadline), lanes_(limits) {}

private:
    bool process_and_close_socket(socket_t socket) override {
        const std::string host = peerOf(addressOf(socket, getpeername).ip);
        switch (lanes_.arrive(host, socket)) {
        case HostLanes::Turn::Wait:
            return true;
        case HostLanes::Turn::Refuse:
            closeSocket(socket);
            return false;
        case HostLanes::Turn::Serve:
            break;
        }
        // The lane passes to the host's next waiting connection, on this same worker.
        for (std::optional<socket_t> next = socket; next; next = lanes_.next(host)) {
            serve(*next);
        }
        return true;
    }

    void serve(socket_t socket) {
        // Once the server stops, what still waits is closed unread, as the library does.
        if (svr_sock_ != INVALID_SOCKET) {
            const auto writeTimeout =
                std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_);
            DeadlineStream stream(
                socket, Clock::now() + requestDeadline_,
                static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(writeTimeout).count()));
            // One request for each connection, so this is its last.
            bool closed = false;
            process_request(stream, true, closed, nullptr);
        }
        closeSocket(socket);
    }

    std::chrono::milliseconds requestDeadline_;
    HostLanes lanes_;
};

HostLanes::Limits limitsOf(const HttpServer::Options& options) {
    // A host that may take every worker needs no lanes; so it is with the game's own server and its player.
    if (options.lanesPerHost >= options.threads) {
        constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();
        return {kUnbounded, 0, 0};
    }
    return {options.lanesPerHost, options.lanesPerHost * kWaitingPerLane,
            options.threads * kWaitingPerWorker};
}

std::string tokenOf(const httplib::Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

/// Read here because the library's own limit misses chunked and compressed bodies. Returns the status of a
/// refusal, or 0.
int readBody(const httplib::Request& request, const httplib::ContentReader& read, std::string& body) {
    if (request.is_multipart_form_data()) {
        return Refusal::kMalformed;
    }
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
        return 0;
    }
    const bool whole = read([&](const char* bytes, std::size_t count) {
        return body.append(bytes, count).size() <= wire::kMaxBodyBytes;
    });
    if (whole) {
        return 0;
    }
    const auto size =
        std::max<std::uint64_t>(body.size(), request.get_header_value<std::uint64_t>("Content-Length"));
    return size > wire::kMaxBodyBytes ? kTooLarge : Refusal::kMalformed;
}

} // namespace

HttpServer::HttpServer(Options options)
    : trustedProxies_(options.settings.trustedProxies),
      api_(options.dataDir, std::move(options.settings), std::move(options.nowMs)),
      http_(std::make_unique<GuardedServer>(options.requestDeadline, limitsOf(options))) {
    http_->new_task_queue = [threads = options.threads] {
        return std::make_unique<httplib::ThreadPool>(threads).release();
    };
    // An open connection holds a thread, and a game asks only now and then.
    http_->set_keep_alive_max_count(1);
    http_->set_tcp_nodelay(true);
    http_->set_payload_max_length(wire::kMaxBodyBytes);
    addRoutes(options.logRequest, options.logError);

    url_ = fmt::format("http://{}:{}/", options.host, bind(options.host, options.port));
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // Until it runs, stop() would do nothing.
    while (!http_->is_running()) {
        std::this_thread::yield();
    }
}

HttpServer::~HttpServer() {
    http_->stop();
    listener_.join();
}

void HttpServer::addRoutes(const Log& logRequest, const Log& logError) {
    using httplib::Request, httplib::Response;
    using Routing = httplib::Server::HandlerResponse;

    const auto respond = [this, logError](const Request& request, Response& response, std::string_view body) {
        const std::string peer = peerOf(clientOf(request));
        const Api::Answer answer =
            api_.answer({pathOf(request), body, tokenOf(request), request.has_param("once"), peer});
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
        if (logError && !answer.error.empty()) {
            logError(fmt::format("error in {}: {}", request.path, answer.error));
        }
    };
    http_->set_pre_routing_handler([](const Request& request, Response& response) {
        if (isServed(request)) {
            return Routing::Unhandled;
        }
        response.status = kNotFound;
        return Routing::Handled;
    });
    http_->Get(".*", [=](const Request& request, Response& response) { respond(request, response, ""); });
    http_->Post(".*", [=](const Request& request, Response& response, const httplib::ContentReader& read) {
        std::string body;
        if (const int refusal = readBody(request, read, body)) {
            response.status = refusal;
        } else {
            respond(request, response, body);
        }
    });
    if (logRequest) {
        http_->set_logger([this, logRequest](const Request& request, const Response& response) {
            const std::string what =
                isServed(request) ? request.method + " " + request.path : "(unknown request)";
            logRequest(fmt::format("{} {} {}", clientOf(request), what, response.status));
        });
    }
}

std::string HttpServer::clientOf(const httplib::Request& request) const {
    if (trustedProxies_.empty()) {
        return request.remote_addr;
    }
    // Its lines in the order that they came; a player may send thousands, but only the last few can count.
    std::vector<std::string_view> lines;
    const auto [first, last] = request.headers.equal_range("X-Forwarded-For");
    for (auto line = last; line != first && lines.size() < kMostForwardingHops;) {
        lines.push_back((--line)->second);
    }
    std::ranges::reverse(lines);
    return forwardedClient(request.remote_addr, lines, trustedProxies_);
}

int HttpServer::bind(const std::string& host, int port) {
    // The library's own options would let a second server share the port and take half the requests.
    http_->set_socket_options([this](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        socket_ = socket;
    });
    const int bound = port == 0 ? http_->bind_to_any_port(host) : http_->bind_to_port(host, port) ? port : -1;
    if (bound < 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}; is the port in use?", host, port));
    }
    // Its queue of five waiting connections drops players who arrive together.
    listen(socket_, SOMAXCONN);
    return bound;
}

} // namespace iron::server
