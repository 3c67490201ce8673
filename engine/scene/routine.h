// Resumable routines: coroutines that a component starts and the scene resumes once a frame, after the
// per-frame callbacks. A routine ends with its component, or when that component's object is deactivated.
//
//     Routine Lamp::flash() {
//         light->setActive(true);
//         co_await seconds(1);
//         light->setActive(false);
//     }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a routine waits for. It always waits for a later frame at least.
struct Wait {
    double seconds = 0;  ///< Of game time.
    std::function<bool()> condition;
};

inline Wait nextFrame() {
    return {};
}
inline Wait seconds(double gameSeconds) {
    return {gameSeconds, nullptr};
}

/// Waits until `request.done()`. The request must live in the routine, or longer.
template <class Request>
Wait completion(Request& request) {
    return {0, [&request] { return request.done(); }};
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool finished() const { return frame_.done(); }
    const Wait& waitingFor() const { return frame_.promise().wait; }

    /// Runs to the next wait or the end, and passes on what the routine throws.
    void resume() {
        frame_.resume();
        if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
    }

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace engine
