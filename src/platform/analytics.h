#pragma once

#include "platform/signal.h"

#include <string>

namespace iron {

/// Where usage events end. Nothing is stored and nothing is sent anywhere.
class Analytics {
public:
    static inline Signal<const std::string& /*event*/, const std::string& /*label*/> recorded;

    static void init(std::string applicationKey, std::string channel) {
        applicationKey_ = std::move(applicationKey);
        channel_ = std::move(channel);
        running_ = true;
    }

    static void record(const std::string& event, const std::string& label) {
        if (running_) {
            recorded.emit(event, label);
        }
    }

    static void pause() { running_ = false; }

private:
    static inline std::string applicationKey_;
    static inline std::string channel_;
    static inline bool running_ = false;
};

} // namespace iron
