// Waiting routines: coroutines that pause for game time, for a frame or until a condition holds.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
namespace kalvire {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace kalvire {
namespace coro = std::experimental;
}
#endif

namespace kalvire {

/// `co_await Seconds{s}` waits for game time. It never ends in the frame in which it began.
struct Seconds {
    float length;
};

/// `co_await NextFrame{}` waits for one frame, at any time scale.
struct NextFrame {};

/// `co_await Until{condition}` tests at once and then once per frame, at any time scale.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool holds() const { return condition_(); }

private:
    std::function<bool()> condition_;
};

/// Identifies a started routine. The default value identifies none.
enum class RoutineHandle : std::uint64_t {};

/// What a waiting routine returns. It does nothing until `Component::start` is given it.
class [[nodiscard]] Routine {
public:
    /// What the routine is suspended for.
    struct Wait {
        float seconds = 0.0f;
        const Until* until = nullptr;  // lives in the suspended coroutine
    };

    struct promise_type {
        struct Pause : coro::suspend_always {
            bool over = false;
            bool await_ready() const noexcept { return over; }
        };

        Wait wait;

        Routine get_return_object() { return Routine{Coroutine::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::abort(); }

        Pause await_transform(Seconds seconds) { return pauseFor({.seconds = seconds.length}); }
        Pause await_transform(NextFrame) { return pauseFor({}); }
        Pause await_transform(const Until& until) { return pauseFor({.until = &until}); }

        Pause pauseFor(Wait next) {
            wait = next;
            return {{}, wait.until && wait.until->holds()};
        }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    friend class Scheduler;
    using Coroutine = coro::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

}  // namespace kalvire
