#pragma once

#include <memory>
#include <utility>

namespace iron {

template <class T>
using Ptr = std::shared_ptr<T>;

template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// Whatever listens, waits or counts down does so for an owner, and ends with it. Every node is one; other
/// classes derive from it, or hold one for each thing that they want to cancel on its own.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Ends this owner's listeners, timers and guarded calls. It may start new ones afterwards.
    void cancelCallbacks() { token_.reset(); }

    /// Expires when the owner's callbacks end.
    std::weak_ptr<const void> token() const {
        if (!token_) {
            token_ = make<char>();
        }
        return token_;
    }

    /// Wraps a callback so that it does nothing once the owner's callbacks have ended.
    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = token(), callback = std::move(callback)](auto&&... args) mutable {
            if (!alive.expired()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    mutable Ptr<const void> token_;
};

/// Lets go of an object only after the frame, because one of its own functions may still be running.
void keepUntilFrameEnd(Ptr<const void> object);
void releaseDroppedObjects();

/// State that is never destroyed, so that static objects may use it in their destructors in any order.
template <class T>
T& lastingState() {
    alignas(T) static unsigned char storage[sizeof(T)];
    static T* const state = std::construct_at(reinterpret_cast<T*>(storage));
    return *state;
}

} // namespace iron
