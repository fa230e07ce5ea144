#pragma once

#include <array>
#include <deque>

#include "engine/scene/component.h"

namespace engine {

/// Runs routines and delayed calls. Components reach it through `start`, `co_await` and `callAfter`.
class Scheduler : public Service {
public:
    RoutineHandle start(Component& host, Routine routine);
    bool isRunning(RoutineHandle handle) const;
    void stop(RoutineHandle handle);
    int count() const;
    /// Goes on with the routines that wait for this moment and are due, first in, first out.
    void resume(Wait::Moment moment);

    /// The running routine awaits `nested`.
    void enter(Routine::Coroutine nested);
    /// The running routine awaits `wait`.
    void suspend(const Wait& wait);

    void callAfter(Ref<Referent> owner, float delay, std::function<void()> call);
    void cancelCalls(const Referent& owner);
    void makeDueCalls();

    void OnShutdown() override;

private:
    struct Deadline {
        int frame = 0;
        double time = 0;

        static Deadline after(const Wait& wait);
        bool hasPassed() const;
    };

    struct Task {
        int slot = 0;
        uint64_t serial = 0;  ///< 0 once it is stopped.
        Ref<Component> host;
        unsigned hostEpoch = 0;
        Routine root;
        Routine::Coroutine innermost;
        Deadline deadline;
        bool waiting = false;

        bool isAlive() const;
    };

    struct DelayedCall {
        Ref<Referent> owner;
        Deadline deadline;
        std::function<void()> call;
    };

    void run(Task& task);
    void release(Task& task);

    std::deque<Task> tasks;
    std::vector<Task*> spareTasks;
    std::array<std::vector<Task*>, 3> queues;  ///< By moment.
    std::vector<Task*> resuming;
    Task* running = nullptr;
    std::deque<DelayedCall> calls;
};

}  // namespace engine
