/*
 * Stores an event's wires and the listeners that code added as two shared vectors, and calls them
 * when the event is raised. Since a change replaces the vector instead of editing it, a listener
 * may add, remove or clear during the call: the round under way finishes on the lists it started
 * with.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/assets/type_info.h"

namespace engine {

EventBase& EventBase::operator=(const EventBase& other) {
    if (this != &other) wired = other.wired;
    return *this;
}

void EventBase::remove(const Ref<Referent>& owner) {
    if (!listeners) return;
    auto kept = std::make_shared<std::vector<Listener>>(*listeners);
    // Unowned listeners hold an unset owner too, which would equal an unset `owner` without the
    // `owned` test.
    std::erase_if(*kept, [&](const Listener& listener) { return listener.owned && listener.owner == owner; });
    listeners = std::move(kept);
}

void EventBase::setWires(std::vector<Wire> wires) {
    wired = wires.empty() ? nullptr : std::make_shared<std::vector<Wire>>(std::move(wires));
}

void EventBase::addListener(const Ref<Referent>* owner, Function function) {
    auto grown = std::make_shared<std::vector<Listener>>();
    if (listeners) std::ranges::copy_if(*listeners, std::back_inserter(*grown), &Listener::isAlive);
    grown->push_back({owner ? *owner : nullptr, owner != nullptr, std::move(function)});
    listeners = std::move(grown);
}

void EventBase::raise(const void* const* arguments) const {
    const auto wiresNow = wired;
    const auto listenersNow = listeners;
    if (wiresNow) {
        for (const Wire& wire : *wiresNow) {
            Referent* target = wire.target.referent();
            if (target) wire.action->invoke(*target, wire.constant ? wire.constant.get() : arguments[0]);
        }
    }
    if (!listenersNow) return;
    for (const Listener& listener : *listenersNow) {
        // Tested just before the call, as an earlier listener may have destroyed this one's owner.
        if (listener.isAlive()) listener.function(arguments);
    }
}

}  // namespace engine
