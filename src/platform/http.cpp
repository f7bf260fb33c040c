/*
 * Carries HTTP requests over libcurl's multi interface, driven from the caller's own loop. `send`
 * counts the request and hands it to the transport, by default `overNetwork`, which registers a
 * transfer in the shared client. `poll` moves transfers on and delivers the ended ones; `wait`
 * only moves them on, so a `poll` must follow it.
 */
#include "platform/http.h"

#include "platform/lifetime.h"
#include "platform/runtime.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

namespace iron {
namespace {

// In bytes: 16 << 20 is 16,777,216.
constexpr std::size_t kLargestAnswer = 16 << 20;

// curl keeps pointers to a transfer and its body, so it must not move in memory. The list that
// holds it keeps addresses stable, even when splicing.
struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    // The request's body, copied because curl reads it in place after `overNetwork` has returned.
    std::string sent;
    HttpResult result;
    HttpCallback callback;
    bool ended = false;

    void addHeader(const std::string& line) {
        // Appending returns the head of the list, so ownership is released first; otherwise
        // `reset` would free the list just extended.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
};

struct Client {
    // The comma makes the global initialisation run before the first handle is created.
    CURLM* multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    std::list<Transfer> transfers;
    std::string token;
    Http::Transport transport = Http::overNetwork;
    int pending = 0;
};

Client& client() {
    return lastingState<Client>();
}

std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->result.body;
    if (body.size() + size * count > kLargestAnswer) {
        // Taking fewer bytes than offered makes curl abort the transfer, and `finish` then drops
        // the partial body.
        return 0;
    }
    body.append(bytes, size * count);
    return size * count;
}

void finish(Transfer& transfer, CURLcode outcome) {
    long status = 0;
    if (outcome == CURLE_OK) {
        curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    } else {
        transfer.result.body.clear();
    }
    transfer.result.status = static_cast<int>(status);
    transfer.result.ok = status >= 200 && status < 300;
    transfer.ended = true;
    curl_multi_remove_handle(client().multi, transfer.handle.get());
}

/// Whether some transfer is still under way.
bool moveTransfers() {
    int running = 0;
    curl_multi_perform(client().multi, &running);
    for (int left = 0; const CURLMsg* message = curl_multi_info_read(client().multi, &left);) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Removing the handle invalidates the message, so its result is passed on by value.
        finish(*static_cast<Transfer*>(transfer), message->data.result);
    }
    return running > 0;
}

} // namespace

void Http::send(HttpRequest request, HttpCallback callback) {
    // Raised before the transport sees the request and lowered before the callback runs, so a
    // callback no longer counts its own request.
    ++client().pending;
    client().transport(request, [callback = std::move(callback)](const HttpResult& result) {
        --client().pending;
        Runtime::guarded([&] { callback(result); });
    });
}

void Http::overNetwork(const HttpRequest& request, HttpCallback callback) {
    Transfer& transfer = client().transfers.emplace_back();
    transfer.callback = std::move(callback);
    transfer.sent = request.body;
    transfer.addHeader("Content-Type: " + request.contentType);
    transfer.addHeader("Expect:"); // Or a large save would wait for leave to be sent.
    if (!client().token.empty()) {
        transfer.addHeader("Authorization: Bearer " + client().token);
    }

    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // On a kept connection that breaks, a request is sent again unasked; a purchase must never be.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    // Leads `moveTransfers` from a finished handle back to its transfer.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
    if (request.method == "POST") {
        // With the size given, the body may contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.sent.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.sent.data());
    }
    // A transfer that curl refuses counts as ended at once, and the next `poll` delivers it with
    // status 0.
    transfer.ended = curl_multi_add_handle(client().multi, handle) != CURLM_OK;
}

void Http::setBearerToken(std::string token) {
    // It comes from the server, and a line break in it would start a header of the server's choosing.
    std::erase_if(token, [](unsigned char byte) { return byte <= ' '; });
    client().token = std::move(token);
}

int Http::pending() {
    return client().pending;
}

void Http::poll() {
    std::list<Transfer>& transfers = client().transfers;
    if (transfers.empty()) {
        return;
    }
    moveTransfers();
    // Ended transfers leave the shared list before any callback runs, because a callback may send
    // again and so change that list.
    std::list<Transfer> ended;
    for (auto next = transfers.begin(); next != transfers.end();) {
        if (const auto transfer = next++; transfer->ended) {
            ended.splice(ended.end(), transfers, transfer);
        }
    }
    for (const Transfer& transfer : ended) {
        transfer.callback(transfer.result);
    }
}

void Http::wait(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    // Ended transfers stay in the list until `poll`, so the loop stops when nothing is running,
    // not when the list is empty.
    while (!client().transfers.empty() && moveTransfers()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return;
        }
        curl_multi_poll(client().multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

void Http::setTransport(Transport transport) {
    // An empty function brings the network back.
    client().transport = transport ? std::move(transport) : overNetwork;
}

} // namespace iron
