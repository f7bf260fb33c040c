/*
 * Runs a loop on the calling thread and on helpers, which draw indexes from one counter until it
 * passes the end. The count of free cores belongs to the whole process, so nested loops share it.
 */
#include "bake/parallel.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace iron::bake {
namespace {

// One is for the main thread. If the count of cores is unknown it is 0, and no helpers start.
std::atomic<int> freeCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool takeCore() {
    int cores = freeCores;
    while (cores > 0) {
        if (freeCores.compare_exchange_weak(cores, cores - 1)) {
            return true;
        }
    }
    return false;
}

} // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto workOnNext = [&] {
        const std::size_t index = next++;
        if (index >= count) {
            return false;
        }
        try {
            work(index);
        } catch (...) {
            errors[index] = std::current_exception();
        }
        return true;
    };

    // Help is sought before every item, so a long job picks up the cores that short ones set free.
    std::vector<std::jthread> helpers;
    do {
        while (next + helpers.size() + 1 < count && takeCore()) {
            helpers.emplace_back([&] {
                while (workOnNext()) {
                }
                ++freeCores;
            });
        }
    } while (workOnNext());
    // The caller now only waits for its helpers, so another loop may use its core until they have
    // joined.
    ++freeCores;
    helpers.clear();
    --freeCores;

    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

} // namespace iron::bake
