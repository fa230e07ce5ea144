#pragma once

#include "game/prelude.h"

namespace quellor {

/// A parameter that takes whatever has a transform: an object or any component, by reference, pointer or `Ref`.
class AnyTransform {
public:
    AnyTransform(const Object& object) : target(&object.transform()) {}
    AnyTransform(const Component& component) : target(&component.transform()) {}
    template <class T>
    AnyTransform(const T* holder) : target(holder ? &*AnyTransform(*holder) : nullptr) {}
    template <class T>
    AnyTransform(const Ref<T>& holder) : AnyTransform(holder.pointer()) {}

    explicit operator bool() const { return target != nullptr; }
    /// Both throw when there is none.
    Transform& operator*() const { return target ? *target : *Ref<Transform>(); }
    Transform* operator->() const { return &**this; }

private:
    Transform* target;
};

}  // namespace quellor
