// A service is something a process has one of at a time: the scene, the store, the physics world. Whoever
// starts the engine owns it; everyone else reaches it through `current()`.
#pragma once

#include <utility>

#include "engine/core/error.h"

namespace engine {

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return live_ != nullptr; }

    static T& current() {
        if (!live_) fail("a service is used that has not been started: {}", __PRETTY_FUNCTION__);
        return static_cast<T&>(*live_);
    }

protected:
    Service() : outer_(std::exchange(live_, this)) {}
    ~Service() { live_ = outer_; }

private:
    static inline Service* live_ = nullptr;
    Service* outer_;
};

}  // namespace engine
