#pragma once
// Routines: C++20 coroutines that a Behaviour runs across frames.
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds{0.5f}; } }
//   StartCoroutine(Blink());
#include <coroutine>
#include <cstdint>
#include <functional>

// Scaled time: stands still while the time scale is 0.
struct WaitForSeconds {
    float seconds;
};
// Real time: runs on while the game is paused.
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine {
  public:
    struct promise_type {
        enum class Wait { None, Frame, Scaled, Real, Until };
        Wait wait = Wait::None;
        double until = 0;
        std::int64_t suspendedFrame = 0;
        std::function<bool()> condition;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }
    // Hands the coroutine over to whoever runs it.
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

  private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// Identifies a started routine, for StopCoroutine.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};
