/*
 * Takes the standard header where there is one, and otherwise builds the same names on the
 * compiler's __builtin_coro functions. A handle is one pointer to a coroutine's frame, and the
 * typed handle adds the way between frame and promise.
 */
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else

// The browser's standard library has no <coroutine>; this is the little of it that routines need.
namespace std {

// The compiler looks here for a coroutine's promise type; this takes it from the return type
// alone, so the parameters play no part.
template <class Result, class...>
struct coroutine_traits {
    using promise_type = typename Result::promise_type;
};

template <class Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
    static coroutine_handle from_address(void* address) noexcept { return {address}; }
    void* address() const noexcept { return frame; }
    explicit operator bool() const noexcept { return frame != nullptr; }
    bool done() const { return __builtin_coro_done(frame); }
    void resume() const { __builtin_coro_resume(frame); }
    void destroy() const { __builtin_coro_destroy(frame); }

    void* frame = nullptr;
};

template <class Promise>
struct coroutine_handle : coroutine_handle<> {
    static coroutine_handle from_address(void* address) noexcept { return {{address}}; }
    static coroutine_handle from_promise(Promise& promise) {
        // The last argument gives the direction: true goes from promise to frame, false from frame
        // to promise.
        return from_address(__builtin_coro_promise(&promise, alignof(Promise), true));
    }
    Promise& promise() const {
        return *static_cast<Promise*>(__builtin_coro_promise(frame, alignof(Promise), false));
    }
};

struct suspend_always {
    // False means not ready, so co_await suspends.
    bool await_ready() const noexcept { return false; }
    void await_suspend(coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

}  // namespace std
#endif
