#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace engine {

/// A named node of the scene, or of a template, that carries components. Made by `createObject` and `instantiate`.
/// Its memory, like that of its components, lasts until the end of the frame in which it is destroyed.
class Object : public Referent {
public:
    std::string tag;
    int layer = 0;

    const std::string& name() const { return objectName; }
    void setName(std::string name) { objectName = std::move(name); }
    /// The names from its root down.
    std::string path() const;
    Transform& transform() const { return const_cast<Transform&>(ownTransform); }

    bool activeSelf() const { return switchedOn; }
    /// Always false in a template.
    bool activeInHierarchy() const { return active; }
    void setActive(bool value);
    bool isTemplate() const { return outsideScene; }

    /// In order, without the transform. Do not add or destroy components at once while walking it.
    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

    /// The first `T`, enabled or not, or unset. `T` may be a base class or an interface.
    template <class T>
    Ref<T> get() const {
        if constexpr (std::is_same_v<T, Transform>) return transform();
        for (const auto& component : componentList) {
            if (dynamic_cast<T*>(component.get())) return Ref<T>::unchecked(RefBase(component.get()));
        }
        return {};
    }

    template <class T>
    List<Ref<T>> getAll() const {
        if constexpr (std::is_same_v<T, Transform>) return {transform()};
        List<Ref<T>> found;
        for (const auto& component : componentList) {
            if (dynamic_cast<T*>(component.get())) found.push_back(Ref<T>::unchecked(RefBase(component.get())));
        }
        return found;
    }

    template <class T>
    Ref<T> add() {
        return static_cast<T&>(addComponent(typeid(T), nullptr));
    }

    /// `setUp` is given the new component before any of its hooks run.
    template <class T, class SetUp>
    Ref<T> add(SetUp setUp) {
        return static_cast<T&>(addComponent(typeid(T), [&](Component& added) { setUp(static_cast<T&>(added)); }));
    }

    template <class T>
    Ref<T> getOrAdd() {
        const Ref<T> found = get<T>();
        return found ? found : add<T>();
    }

    Component& addComponent(const std::type_info& type, const std::function<void(Component&)>& setUp);

    /// Calls `visit` with this object and each below it, parents first. It must not change the tree.
    template <class Visit>
    void visitTree(Visit&& visit) {
        visit(*this);
        for (Transform* child : ownTransform.childList) child->object().visitTree(visit);
    }

private:
    friend class Transform;
    friend class TreeCopy;
    friend class TreeReader;
    friend class World;

    Object();

    /// Adds without running any hook.
    Component& attach(const TypeInfo& type);
    /// Brings `active` up to date through the tree, then runs the hooks that this calls for.
    void refreshActive();
    void collectActiveChanges(std::vector<Component*>& changed);

    std::string objectName;
    Transform ownTransform;
    std::vector<std::unique_ptr<Component>> componentList;
    bool switchedOn = true;
    bool active = false;
    bool outsideScene = false;
    bool keptAcrossLoads = false;
    bool beingDestroyed = false;
};

inline Transform& Component::transform() const {
    return ownerObject->transform();
}

inline const std::string& Component::name() const {
    return ownerObject->name();
}

inline bool Component::isActiveAndEnabled() const {
    return switchedOn && !beingDestroyed && ownerObject->activeInHierarchy();
}

template <class T>
Ref<T> Component::get() const {
    return ownerObject->get<T>();
}

}  // namespace engine
