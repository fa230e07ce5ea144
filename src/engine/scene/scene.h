#pragma once

#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/object.h"

namespace engine {

/// An empty, active object at its parent's origin. Under a template, it is part of that template.
Ref<Object> createObject(std::string name, const Ref<Transform>& parent = {});

namespace detail {

struct Placement {
    Vec3 position;
    Quat rotation;
};

RefBase instantiate(const Referent& source, const Ref<Transform>& parent, const Placement* placement);

}  // namespace detail

/// Copies an object, or a component's object, with all below it, and answers the counterpart of `source`. The copy
/// has its source's local pose. Its create and enable hooks have run by the time this returns.
template <class T>
Ref<T> instantiate(const Ref<T>& source, const Ref<Transform>& parent = {}) {
    return Ref<T>::unchecked(detail::instantiate(*source, parent, nullptr));
}

/// The same at a pose in world space.
template <class T>
Ref<T> instantiate(const Ref<T>& source, Vec3 position, Quat rotation, const Ref<Transform>& parent = {}) {
    const detail::Placement placement{position, rotation};
    return Ref<T>::unchecked(detail::instantiate(*source, parent, &placement));
}

/// Destroys an object with all below it, or one component, at the end of the frame. Harmless on nothing.
void destroy(const Ref<Referent>& target);
void destroyNow(const Ref<Referent>& target);

/// The objects without a parent, active or not, in order.
List<Ref<Object>> sceneRoots();
/// The name that the running scene was loaded by.
const std::string& sceneName();
/// How many objects exist, templates aside.
int objectCount();
/// Lets the tree that `object` is in survive the loading of another scene.
void keepAcrossLoads(Object& object);

/// The first active object of that name.
Ref<Object> findObject(std::string_view name);
List<Ref<Object>> findObjectsWithTag(std::string_view tag);

/// Every `T` on an active object of the scene, parents first.
template <class T>
List<Ref<T>> findComponents() {
    List<Ref<T>> found;
    for (const Ref<Object>& root : sceneRoots()) {
        root->visitTree([&](const Object& object) {
            if (!object.activeInHierarchy()) return;
            for (Ref<T>& component : object.getAll<T>()) found.push_back(std::move(component));
        });
    }
    return found;
}

template <class T>
Ref<T> findComponent() {
    const List<Ref<T>> found = findComponents<T>();
    return found.empty() ? Ref<T>() : found.front();
}

enum class SceneMode { Single, Additive };

/// Loads a resource path, or a name in scenes/. The file's children become roots; a file with components of its own
/// becomes one root. Throws on a missing or faulty file, leaving the running scene as it was. Not for use in a hook.
void loadSceneNow(const std::string& name, SceneMode mode = SceneMode::Single);
/// The same at the end of this frame; an error is logged.
void loadScene(const std::string& name, SceneMode mode = SceneMode::Single);

/// A scene on its way, shared by the copies of this handle.
class SceneLoad {
public:
    struct State {
        std::string name;
        SceneMode mode;
        std::optional<ResourceLoad> files;
        bool activationAllowed = true;
        bool done = false;
    };

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> state) : state(std::move(state)) {}

    /// 0 while its files are read, 0.9 once it only waits to be activated, 1 when done.
    float progress() const;
    bool isDone() const { return state && state->done; }
    void allowActivation(bool allowed);

private:
    std::shared_ptr<State> state;
};

SceneLoad loadSceneAsync(const std::string& name, SceneMode mode = SceneMode::Single);

}  // namespace engine
