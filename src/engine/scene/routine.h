#pragma once

#include <exception>
#include <utility>

#include "engine/scene/coroutine.h"

namespace tt {

// What a routine can `co_await`. Every wait but the end of the frame lasts at least one frame.
struct Wait {
    enum class Kind { Scaled, Real, EndOfFrame };
    Kind kind = Kind::Real;
    float seconds = 0;
};

inline Wait seconds(float time) {
    return {Wait::Kind::Scaled, time};
}
inline Wait realSeconds(float time) {
    return {Wait::Kind::Real, time};
}
inline Wait nextFrame() {
    return realSeconds(0);
}
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

// A timeline of steps and waits, run by Behaviour::start. Its arguments must outlive its waits, so a
// routine takes them by value: Ref<Object>, never Object&.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Runs up to the next wait; what the routine throws comes out here.
    void resume() {
        handle_.resume();
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }
    bool isDone() const { return handle_.done(); }
    Wait wait() const { return handle_.promise().wait; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace tt
