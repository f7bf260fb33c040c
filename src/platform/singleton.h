#pragma once

#include "platform/lifetime.h"

namespace iron {

/// `class Shop : public TBEntity, public Singleton<Shop>`: one object, built on first use.
template <class T>
class Singleton {
public:
    static T& getInstance() { return *sharedInstance(); }

    static Ptr<T> sharedInstance() {
        if (!instance_) {
            instance_ = make<T>();
        }
        return instance_;
    }

    /// The object if it has been built, without building it.
    static T* existing() { return instance_.get(); }

    /// Forgets the object, so that the next use builds a fresh one. It may be called from the object itself.
    static void exitInstance() { keepUntilFrameEnd(std::exchange(instance_, nullptr)); }

private:
    static inline Ptr<T> instance_;
};

} // namespace iron
