#pragma once

#include "platform/lifetime.h"

#include <functional>
#include <vector>

namespace iron {

/// An event with at most one listener per owner. Listeners run in the order attached.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Replaces the listener that `owner` already has here.
    void connect(const Owner& owner, Listener listener) {
        disconnect(owner);
        slots_.push_back(make<Slot>(owner.token(), std::move(listener)));
    }

    void disconnect(const Owner& owner) {
        std::erase_if(slots_, [token = owner.token().lock()](const Ptr<Slot>& slot) {
            const auto alive = slot->owner.lock();
            return !alive || alive == token;
        });
    }

    void clear() { slots_.clear(); }
    bool empty() const { return slots_.empty(); }

    /// Runs the listeners attached at this moment, except those whose owner ends meanwhile.
    void emit(Args... args) const {
        for (const Ptr<Slot>& slot : std::vector(slots_)) {
            if (!slot->owner.expired()) {
                slot->listener(args...);
            }
        }
    }

private:
    struct Slot {
        std::weak_ptr<const void> owner;
        Listener listener;
    };

    std::vector<Ptr<Slot>> slots_;
};

} // namespace iron
