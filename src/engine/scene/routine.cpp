/*
 * Gives coroutine frames their pooled memory and connects routines, handles and waits to the run's
 * Scheduler. Awaiting a routine or a wait resumes nothing here: it only records the new state with
 * the Scheduler, whose loop decides what goes on next. Frames that end go back to the pool by
 * size.
 */
#include "engine/scene/routine.h"

#include <array>

#include "engine/scene/scheduler.h"

namespace engine {
namespace {

/// Keeps the memory of ended coroutines for the next ones: some components start several every frame.
class FramePool {
public:
    ~FramePool() {
        for (Spare* spare : spares) {
            while (spare) ::operator delete(std::exchange(spare, spare->next));
        }
    }

    void* take(size_t size) {
        const size_t grade = gradeOf(size);
        if (grade >= GRADES) return ::operator new(size);
        // Takes the front of the list for this size: 100 bytes are grade 2, served by a block of
        // 128, which a later frame of 65 to 128 bytes can use again.
        Spare*& spare = spares[grade];
        return spare ? std::exchange(spare, spare->next) : ::operator new(grade* STEP);
    }

    void give(void* frame, size_t size) {
        const size_t grade = gradeOf(size);
        if (grade >= GRADES) return ::operator delete(frame);
        spares[grade] = new (frame) Spare{spares[grade]};
    }

private:
    struct Spare {
        Spare* next;
    };

    static constexpr size_t STEP = 64;
    static constexpr size_t GRADES = 32;

    static size_t gradeOf([[maybe_unused]] size_t size) {
#ifdef __SANITIZE_ADDRESS__
        return GRADES;  // Reuse would hide a frame that is used after its end.
#else
        return (size + STEP - 1) / STEP;
#endif
    }

    std::array<Spare*, GRADES> spares{};
};

FramePool framePool;

Routine doWaitFor(RoutineHandle other) {
    while (other.isRunning()) co_await nextFrame();
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
    return framePool.take(size);
}

void Routine::promise_type::operator delete(void* frame, size_t size) {
    framePool.give(frame, size);
}

Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

void Routine::await_suspend(Coroutine awaiter) {
    coroutine.promise().awaiter = awaiter;
    service<Scheduler>().enter(coroutine);
}

void Routine::await_resume() const {
    if (coroutine && coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
}

bool RoutineHandle::isRunning() const {
    // Serial 0 marks a handle that stands for no routine; it is answered without asking for a
    // service, which would need a run.
    return serial && service<Scheduler>().isRunning(*this);
}

void RoutineHandle::stop() {
    if (serial) service<Scheduler>().stop(*this);
}

Routine RoutineHandle::finished() const {
    // The handle is copied into the new coroutine, which may therefore outlive this one.
    return doWaitFor(*this);
}

void Wait::await_suspend(Routine::Coroutine) const {
    service<Scheduler>().suspend(*this);
}

int routineCount() {
    return service<Scheduler>().count();
}

}  // namespace engine
