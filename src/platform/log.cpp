/*
 * Writes errors and warnings to the standard error stream and passes errors on to an observer held
 * in lasting state.
 */
#include "platform/log.h"

#include "platform/lifetime.h"

#include <fmt/format.h>

#include <cstdio>

namespace iron {
namespace {

struct ErrorObserver {
    std::function<void(std::string_view)> notify;
};

void print(std::string_view kind, std::string_view message) {
    // Unlike fmt::print, this does not throw when the stream is closed.
    std::fputs(fmt::format("iron-oath: {}: {}\n", kind, message).c_str(), stderr);
}

} // namespace

void logError(std::string_view message) {
    print("error", message);
    if (const auto& notify = lastingState<ErrorObserver>().notify) {
        notify(message);
    }
}

void logWarning(std::string_view message) {
    print("warning", message);
}

void observeErrors(std::function<void(std::string_view)> observer) {
    // There is one observer: a new one replaces the last, and an empty function ends the
    // reporting.
    lastingState<ErrorObserver>().notify = std::move(observer);
}

} // namespace iron
