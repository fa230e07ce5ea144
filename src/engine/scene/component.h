#pragma once

#include <functional>
#include <string>

#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/run.h"

namespace engine {

class Node;
class Object;
class Transform;
struct Reader;
struct TypeInfo;

/// A piece of an object's behaviour. Register each with `COMPONENT` in its .cpp file, and keep hook overrides
/// protected. A field may hide one of these functions: `object().name()` and `Component::start` still reach them.
class Component : public Referent {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *ownerObject; }
    Transform& transform() const;
    const std::string& name() const;
    const TypeInfo& typeInfo() const { return *registeredType; }
    /// Its object's path and its type, for messages.
    std::string describe() const;

    /// Its own switch, whatever its object's state.
    bool enabled() const { return switchedOn; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return startCalled; }

    /// The first `T` on the same object, or unset. `T` may be a base class or an interface.
    template <class T>
    Ref<T> get() const;

    /// Runs the routine up to its first wait. It survives disabling, and ends when the object is deactivated.
    RoutineHandle start(Routine routine);
    void stopAllRoutines() { ++routineEpoch; }
    /// Calls after `delay` seconds of game time, active or not, unless this has been destroyed.
    void callAfter(float delay, std::function<void()> call);
    void cancelCalls();

    /// Logs an error with this component's path in front, as an error caught in its hooks is logged.
    template <class... Values>
    void reportError(std::string_view pattern, const Values&... values) const {
        writeLog(LogLevel::Error, describe() + ": " + formatText(pattern, values...));
    }

    /// Runs `work`; an error in it is logged with this component's path.
    template <class Work>
    void guard(Work&& work) const {
        try {
            work();
        } catch (const std::exception& error) {
            report(error);
        }
    }

    /// Lets a template use a key that is no field, as a shorthand. Answers whether it knew the key.
    virtual bool readShorthand(const Node& /*entry*/, const Reader&) { return false; }

protected:
    /// The whole tree's fields have been read or copied, parents first. Unlike the other hooks it also runs on
    /// templates and inactive objects; throwing makes the load fail. It does not run on a component added by code.
    virtual void OnLoaded() {}
    /// Its object was given another parent, or another place among its siblings. Runs on templates too.
    virtual void OnParentChanged() {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    /// For a start hook that waits: it is started right after `OnStart`, and may `co_await Base::OnStartRoutine()`.
    virtual Routine OnStartRoutine() { return {}; }
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Runs in each phase named to `joinPhase`, while enabled, started or not.
    virtual void OnPhase(Phase) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`.
    virtual void OnDestroy() {}

    /// Call it in the constructor or `OnCreate`.
    void joinPhase(Phase phase) { wantedPhases |= 1u << static_cast<int>(phase); }

private:
    friend class Object;
    friend class Scheduler;
    friend class Transform;
    friend class TreeCopy;
    friend class TreeReader;
    friend class World;

    void report(const std::exception& error) const;
    /// Runs whichever of the create, enable and disable hooks its state calls for.
    void runDueHooks();

    Object* ownerObject = nullptr;
    const TypeInfo* registeredType = nullptr;
    unsigned routineEpoch = 0;  ///< Routines started under another value are over.
    uint16_t wantedPhases = 0;
    uint16_t listedPhases = 0;
    bool switchedOn = true;
    bool createCalled = false;
    bool createReturned = false;
    bool enableCalled = false;  ///< Between `OnEnable` and `OnDisable`.
    bool startCalled = false;
    bool beingDestroyed = false;
};

}  // namespace engine
