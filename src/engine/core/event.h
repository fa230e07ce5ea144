#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

struct Action;

/// One optional function, tied to an owner: it tests as unset, and calling it does nothing, once the owner is gone.
///
///     level->onDone = {this, [this] { advance(); }};
///     ads.show({this, &Store::handleReward});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Ref<Referent> owner, std::function<void(Args...)> function)
        : owner(std::move(owner)), function(std::move(function)), owned(true) {}
    template <class Owner, class Class, class Result, class... Parameters>
    Callback(Owner* owner, Result (Class::*method)(Parameters...))
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    /// For a function that captures nothing that can be destroyed before it is called.
    static Callback unowned(std::function<void(Args...)> function) {
        Callback callback;
        callback.function = std::move(function);
        return callback;
    }

    explicit operator bool() const { return function && (!owned || owner); }

    void operator()(Args... args) const {
        // A copy, because a callback may well replace itself.
        if (*this) std::function<void(Args...)>{function}(args...);
    }

private:
    Ref<Referent> owner;
    std::function<void(Args...)> function;
    bool owned = false;
};

/// What all `Event<...>` have in common.
class EventBase {
public:
    /// A designer's connection from the event to an action.
    struct Wire {
        RefBase target;
        const Action* action = nullptr;
        std::shared_ptr<void> constant;  ///< Passed in place of the event's own argument.
    };

    EventBase() = default;
    /// A copy has the wires, but not the listeners that code added.
    EventBase(const EventBase& other) : wired(other.wired) {}
    EventBase(EventBase&&) = default;
    EventBase& operator=(const EventBase& other);
    EventBase& operator=(EventBase&&) = default;

    /// Removes every listener that `owner` added.
    void remove(const Ref<Referent>& owner);
    /// Removes every listener that code added; the wires stay.
    void clear() { listeners.reset(); }
    /// How many listeners the designer wired.
    int wiredCount() const { return wired ? static_cast<int>(wired->size()) : 0; }

    std::vector<Wire> wires() const { return wired ? *wired : std::vector<Wire>(); }
    void setWires(std::vector<Wire> wires);

protected:
    using Function = std::function<void(const void* const* arguments)>;

    void addListener(const Ref<Referent>* owner, Function function);
    void raise(const void* const* arguments) const;

private:
    struct Listener {
        Ref<Referent> owner;
        bool owned;
        Function function;

        bool isAlive() const { return !owned || owner; }
    };

    // Both are replaced, never changed, so that raising walks a snapshot without copying it.
    std::shared_ptr<const std::vector<Wire>> wired;
    std::shared_ptr<const std::vector<Listener>> listeners;
};

/// Calls its wires, then its listeners, each in the order they were added. As a registered field, one with no
/// argument or a single one can be wired:
///
///     finished: [{target: ../Step, call: CutScene.advanceCutScene}, {target: Lamp, active: false}]
///     changed: {target: Lamp, call: Light.setEnabled, with: true}    # without `with`, the event's own argument
template <class... Args>
class Event : public EventBase {
public:
    /// The listener goes when `owner` goes.
    void add(const Ref<Referent>& owner, std::function<void(Args...)> listener) {
        addListener(&owner, unpacking(std::move(listener), std::index_sequence_for<Args...>()));
    }
    template <class Owner, class Class, class Result, class... Parameters>
    void add(Owner* owner, Result (Class::*method)(Parameters...)) {
        add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    /// For a listener that outlives the event.
    void addUnowned(std::function<void(Args...)> listener) {
        addListener(nullptr, unpacking(std::move(listener), std::index_sequence_for<Args...>()));
    }

    void operator()(Args... args) const {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        raise(arguments);
    }

private:
    template <size_t... INDEX>
    static Function unpacking(std::function<void(Args...)> listener, std::index_sequence<INDEX...>) {
        return [listener = std::move(listener)]([[maybe_unused]] const void* const* arguments) {
            listener(*static_cast<std::remove_reference_t<Args>*>(const_cast<void*>(arguments[INDEX]))...);
        };
    }
};

}  // namespace engine
