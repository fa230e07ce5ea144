#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

#include "engine/core/ref.h"

namespace engine {

/// A coroutine that does nothing until a component `start`s it or another routine awaits it.
///
/// Take parameters by value, never make a capturing lambda one, and give a lambda a name before passing it inside a
/// `co_await` expression (GCC 12 destroys such a temporary twice).
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        /// A member function must not go on once its component is gone, whoever hosts it.
        template <class First, class... Rest>
        promise_type(First&& first, Rest&...) {
            // Not a constraint: GCC 12 would pass this constructor over for member functions.
            if constexpr (std::is_convertible_v<decltype(&first), const Referent*>) {
                owner = RefBase(&first);
                owned = true;
            }
        }

        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Coroutine awaiter;
        std::exception_ptr error;
        RefBase owner;
        bool owned = false;
    };

    /// An empty routine, which ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(coroutine); }

    bool await_ready() const { return !coroutine || coroutine.done(); }
    void await_suspend(Coroutine awaiter);
    /// Passes on the error that ended the routine, if any.
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Stands for a started routine. All of it is safe after the routine has ended.
class RoutineHandle {
public:
    bool isRunning() const;
    /// The routine does not resume. One that is stopped while it runs goes on to its next wait.
    void stop();
    /// To await from another routine: waits, frame by frame, until this one has ended.
    Routine finished() const;

private:
    friend class Scheduler;

    int slot = 0;
    uint64_t serial = 0;
};

/// Something to `co_await`.
struct Wait {
    enum Moment { Frame, PhysicsStep, EndOfFrame };

    Moment moment = Frame;
    int frames = 1;
    float seconds = 0;

    bool await_ready() const { return frames <= 0; }
    void await_suspend(Routine::Coroutine) const;
    void await_resume() const {}
};

inline Wait nextFrame() {
    return {};
}

inline Wait frames(int count) {
    return {.frames = count};
}

/// On the game clock, and at least until the next frame.
inline Wait seconds(float duration) {
    return {.seconds = duration};
}

inline Wait physicsStep() {
    return {.moment = Wait::PhysicsStep};
}

/// After drawing; in the next frame when awaited at that very moment.
inline Wait endOfFrame() {
    return {.moment = Wait::EndOfFrame};
}

/// How many routines have been started and not yet ended.
int routineCount();

}  // namespace engine
