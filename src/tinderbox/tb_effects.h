#pragma once

#include "platform/geometry.h"
#include "platform/lifetime.h"

namespace iron {

class TBWorld;

/// Jolts the running world about its position, and puts it back.
class ShakeEffect : private Owner {
public:
    double intensity = 0; ///< Full width of the offset.
    double duration = 0;  ///< Milliseconds.

    bool isShakeing() const { return shaking_; }
    /// Ends a running shake first.
    void start(double newIntensity = 10, double newDuration = 1000);
    void stop();

private:
    void jolt();

    std::weak_ptr<TBWorld> world_;
    Point rest_;
    bool shaking_ = false;
};

class TBEffects {
public:
    /// The camera leaves the world alone while this is set.
    static inline bool isShake = false;

    static ShakeEffect& shake(double intensity = 10, double durationMs = 1000);
    /// Puts a shaken world back at once, before someone else places it.
    static void stopShake();
};

} // namespace iron
