/*
 * Runs started routines and delayed calls on behalf of their owners. A task holds a root routine
 * and the innermost routine of its chain; run() drives it until it waits, which puts it in the
 * queue for that moment, or ends, which frees its slot for reuse. resume() goes through one queue
 * at its point of the frame. Stopping only marks a task as dead, and it is released when its queue
 * next comes up. Other lists hold pointers to tasks, so tasks must not move in memory.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Frame times add up with rounding errors; a wait of a whole number of frames must not take one more.
constexpr double TIME_TOLERANCE = 1e-6;

/// Never reset, so that a handle kept from an earlier run matches nothing.
uint64_t lastSerial = 0;

/// Fails the outermost coroutine of the chain whose component is gone, and answers where to go on.
Routine::Coroutine skipOrphans(Routine::Coroutine innermost) {
    Routine::Coroutine next = innermost;
    for (auto link = innermost; link; link = link.promise().awaiter) {
        auto& promise = link.promise();
        if (!promise.owned || promise.owner) continue;
        promise.error = std::make_exception_ptr(Error("The component of an awaited routine was destroyed"));
        // The walk goes outwards, so the last hit wins. If A awaits B, B awaits C and the
        // component of B is gone, next becomes A, whose await then throws the error. If the root
        // itself is orphaned, next is null and the task ends.
        next = promise.awaiter;
    }
    return next;
}

}  // namespace

Scheduler::Deadline Scheduler::Deadline::after(const Wait& wait) {
    if (wait.moment != Wait::Frame) return {};
    // Both limits must pass: seconds(0.5) at frame 10 and time 2.0 gives frame 11 and time
    // 2.499999.
    return {Time::frame() + wait.frames, wait.seconds > 0 ? Time::preciseNow() + wait.seconds - TIME_TOLERANCE : 0};
}

bool Scheduler::Deadline::hasPassed() const {
    return Time::frame() >= frame && Time::preciseNow() >= time;
}

bool Scheduler::Task::isAlive() const {
    return serial && host && host->routineEpoch == hostEpoch;
}

RoutineHandle Scheduler::start(Component& host, Routine routine) {
    if (routine.await_ready()) return {};
    if (!host.object().activeInHierarchy()) {
        logWarning("{}: a routine cannot start on an inactive object", host.describe());
        return {};
    }
    if (spareTasks.empty()) spareTasks.push_back(&tasks.emplace_back(Task{static_cast<int>(tasks.size())}));
    Task& task = *spareTasks.back();
    spareTasks.pop_back();
    task.serial = ++lastSerial;
    task.host = host;
    task.hostEpoch = host.routineEpoch;
    task.innermost = routine.coroutine;
    task.root = std::move(routine);

    // Filled in before run(), which may finish the task at once and clear its serial.
    RoutineHandle handle;
    handle.slot = task.slot;
    handle.serial = task.serial;
    run(task);
    return handle;
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    if (handle.slot >= static_cast<int>(tasks.size())) return false;
    return tasks[handle.slot].serial == handle.serial && tasks[handle.slot].isAlive();
}

void Scheduler::stop(RoutineHandle handle) {
    if (isRunning(handle)) tasks[handle.slot].serial = 0;
}

int Scheduler::count() const {
    return static_cast<int>(std::ranges::count_if(tasks, &Task::isAlive));
}

void Scheduler::resume(Wait::Moment moment) {
    std::vector<Task*>& queue = queues[moment];
    // Works on a copy, because a routine that waits again during this pass joins the queue and
    // must not resume until the next one.
    resuming.assign(queue.begin(), queue.end());
    queue.clear();
    for (Task* task : resuming) {
        if (!task->isAlive()) {
            release(*task);
        } else if (task->deadline.hasPassed()) {
            run(*task);
        } else {
            queue.push_back(task);
        }
    }
}

void Scheduler::run(Task& task) {
    Task* const outer = std::exchange(running, &task);
    const Component* host = task.host.pointer();
    task.waiting = false;
    // Nested routines are entered and left by this loop, not by each other, so that the stack stays flat.
    while (!task.waiting && (task.innermost = skipOrphans(task.innermost))) {
        task.innermost.resume();
        if (task.innermost.done()) task.innermost = task.innermost.promise().awaiter;
    }
    running = outer;
    if (task.waiting) return;
    // An error that reached the root is thrown again here, inside guard(); an orphaned root is not
    // done and reports nothing.
    if (task.root.coroutine.done()) host->guard([&] { task.root.await_resume(); });
    release(task);
}

void Scheduler::release(Task& task) {
    task.serial = 0;
    task.host = nullptr;
    task.root = {};
    // Offered for reuse last: clearing the root destroys the routine's locals, and their
    // destructors may start another one.
    spareTasks.push_back(&task);
}

void Scheduler::enter(Routine::Coroutine nested) {
    running->innermost = nested;
}

void Scheduler::suspend(const Wait& wait) {
    running->waiting = true;
    running->deadline = Deadline::after(wait);
    queues[wait.moment].push_back(running);
}

void Scheduler::callAfter(Ref<Referent> owner, float delay, std::function<void()> call) {
    calls.push_back({std::move(owner), Deadline::after(seconds(delay)), std::move(call)});
}

void Scheduler::cancelCalls(const Referent& owner) {
    for (DelayedCall& call : calls) {
        if (call.owner == &owner) call.owner = nullptr;
    }
}

void Scheduler::makeDueCalls() {
    for (size_t i = 0; i < calls.size(); ++i) {
        DelayedCall& call = calls[i];
        if (!call.owner || !call.deadline.hasPassed()) continue;
        // Unsetting the owner marks the call as made; it is erased after the loop, so that indexes
        // stay valid while calls add or cancel others.
        if (const auto component = std::exchange(call.owner, nullptr).as<Component>()) {
            component->guard(call.call);
        } else {
            guarded("", call.call);
        }
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::OnShutdown() {
    for (Task& task : tasks) release(task);
    calls.clear();
}

}  // namespace engine
