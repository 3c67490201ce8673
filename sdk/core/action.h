// Something to call later that, unlike a std::function, can be compared. Two actions are equal when they call
// the same function, or the same method of the same object, or when one is a copy of the other.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace sdk {

class Action {
public:
    template <class Callable>
    requires(!std::same_as<Callable, Action> && std::invocable<Callable&>) Action(Callable callable)
        : call_(std::make_shared<Function>(std::move(callable))) {
        if constexpr (std::equality_comparable<Callable>) {
            sameTarget_ = [](const Function& own, const Function& other) {
                const Callable* target = other.target<Callable>();
                return target && own && *own.target<Callable>() == *target;
            };
        }
    }

    /// `object` must outlive the action.
    template <class T>
    Action(T& object, void (T::*method)()) : Action(Method<T>{&object, method}) {}

    void operator()() const { (*call_)(); }

    bool operator==(const Action& other) const {
        return call_ == other.call_ || (sameTarget_ && sameTarget_(*call_, *other.call_));
    }

private:
    using Function = std::function<void()>;

    template <class T>
    struct Method {
        T* object;
        void (T::*method)();

        void operator()() const { (object->*method)(); }
        bool operator==(const Method&) const = default;
    };

    std::shared_ptr<const Function> call_;
    bool (*sameTarget_)(const Function&, const Function&) = nullptr;
};

}  // namespace sdk
