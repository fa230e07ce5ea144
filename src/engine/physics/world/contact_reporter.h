#pragma once

#include <map>

#include "engine/physics/world/collider_state.h"

namespace engine {

/// Turns the touches of each step into the calls of `ContactListener`.
class ContactReporter {
public:
    void note(const ColliderState& a, const ColliderState& b);
    /// Tells of all that began, lasted or ended since it was last called. Listeners may do anything to the scene.
    void report();

private:
    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
        bool isTrigger = false;
    };
    using Contacts = std::map<std::tuple<int, int, bool>, Contact>;

    Contacts current;
    Contacts previous;
};

}  // namespace engine
