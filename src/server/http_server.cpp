#include "server/http_server.h"

#include "wire/body.h"

#include <fmt/format.h>
#include <arpa/inet.h>
#include <httplib.h>

#include <algorithm>
#include <array>

namespace iron::server {
namespace {

constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;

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
    : api_(options.dataDir, std::move(options.settings), std::move(options.nowMs)),
      http_(std::make_unique<httplib::Server>()) {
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
        const std::string peer = peerOf(request.remote_addr);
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
        http_->set_logger([logRequest](const Request& request, const Response& response) {
            const std::string what =
                isServed(request) ? request.method + " " + request.path : "(unknown request)";
            logRequest(fmt::format("{} {} {}", request.remote_addr, what, response.status));
        });
    }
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
