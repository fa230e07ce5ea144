/*
 * Creates, copies, finds and destroys objects and loads scenes, leaving the tree itself and the
 * running of hooks to the World service. New trees are completed first and activated last.
 * loadSceneNow() changes the scene at once, while the other two loads put a shared State in a
 * queue that is worked off at the end of a frame through that same function. Searches by name or
 * tag walk a fresh list of the roots and find active objects only.
 */
#include "engine/scene/scene.h"

#include "engine/assets/library.h"
#include "engine/assets/tree_copy.h"
#include "engine/assets/tree_reader.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float READY_PROGRESS = 0.9f;

std::string scenePath(const std::string& name) {
    return resourceExists("scenes/" + name) ? "scenes/" + name : name;
}

template <class Test>
List<Ref<Object>> findActiveObjects(Test matches) {
    List<Ref<Object>> found;
    for (const Ref<Object>& root : sceneRoots()) {
        root->visitTree([&](Object& object) {
            if (object.activeInHierarchy() && matches(object)) found.push_back(object);
        });
    }
    return found;
}

Ref<Object> firstOf(const List<Ref<Object>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

/// Activates the scenes that are on their way, between two frames.
class SceneQueue : public Service {
public:
    SceneLoad add(SceneLoad::State state) {
        return SceneLoad(pending.emplace_back(std::make_shared<SceneLoad::State>(std::move(state))));
    }

    void OnPhase(Phase phase) override {
        if (phase != Phase::FrameEnd) return;
        // The list is taken out first: scenes that are asked for while one loads join the new list
        // and wait for the next frame's end.
        for (const auto& load : std::exchange(pending, {})) {
            if (!load->activationAllowed || (load->files && !load->files->isDone())) {
                pending.push_back(load);
                continue;
            }
            guarded("Could not load a scene: ", [&] { loadSceneNow(load->name, load->mode); });
            // Set after a failed load too, so that whoever waits for isDone() is not left waiting.
            load->done = true;
        }
    }

private:
    std::vector<std::shared_ptr<SceneLoad::State>> pending;
};

}  // namespace

Ref<Object> createObject(std::string name, const Ref<Transform>& parent) {
    World& world = service<World>();
    Object& object = world.newObject(std::move(name), parent.pointer(), parent && parent->object().isTemplate());
    world.activate({&object});
    return object;
}

RefBase detail::instantiate(const Referent& source, const Ref<Transform>& parent, const Placement* placement) {
    const auto* component = dynamic_cast<const Component*>(&source);
    // For a component, its whole object is copied. A source that is neither a component nor an
    // object makes the cast throw std::bad_cast before anything is made.
    Object& original = component ? component->object() : const_cast<Object&>(dynamic_cast<const Object&>(source));
    World& world = service<World>();
    const bool intoTemplate = parent && parent->object().isTemplate();
    // Made without a parent, so that the original's tree does not contain the copy while it is
    // being copied, even if the new parent lies in that tree.
    Object& copy = world.newObject(original.name() + "(Clone)", nullptr, intoTemplate);
    RefBase counterpart = TreeCopy::copy(original, copy, source);
    world.adopt(copy, parent.pointer());
    // A pose in world space depends on the parent, so it is set after the adoption, and before
    // activate() lets hooks see it.
    if (placement) copy.transform().setPositionAndRotation(placement->position, placement->rotation);
    TreeCopy::finish(copy);
    world.activate({&copy});
    return counterpart;
}

void destroy(const Ref<Referent>& target) {
    if (!isPlaying()) return destroyNow(target);
    if (target) service<World>().destroyLater(target);
}

void destroyNow(const Ref<Referent>& target) {
    if (const auto object = target.as<Object>()) {
        service<World>().destroyObjects({object.pointer()});
    } else if (const auto component = target.as<Component>()) {
        service<World>().destroyComponent(*component);
    } else if (target) {
        service<Library>().release(*target);
    }
}

List<Ref<Object>> sceneRoots() {
    List<Ref<Object>> roots;
    for (const Transform* root : service<World>().sceneRoots) roots.push_back(root->object());
    return roots;
}

const std::string& sceneName() {
    return service<World>().sceneName;
}

int objectCount() {
    int count = 0;
    for (const Ref<Object>& root : sceneRoots()) root->visitTree([&](const Object&) { ++count; });
    return count;
}

void keepAcrossLoads(Object& object) {
    service<World>().keep(object.transform().root().object());
}

Ref<Object> findObject(std::string_view name) {
    return firstOf(findActiveObjects([&](const Object& object) { return object.name() == name; }));
}

List<Ref<Object>> findObjectsWithTag(std::string_view tag) {
    return findActiveObjects([&](const Object& object) { return object.tag == tag; });
}

void loadSceneNow(const std::string& name, SceneMode mode) {
    const std::string path = scenePath(name);
    // Read before anything is destroyed: if this throws, the running scene is still whole.
    Object& tree = TreeReader::read(loadYaml(path), path);
    World& world = service<World>();
    if (mode == SceneMode::Single) {
        world.destroyUnkept();
        world.sceneName = name;
    }
    world.bringIntoScene(tree);
}

void loadScene(const std::string& name, SceneMode mode) {
    service<SceneQueue>().add({name, mode});
}

// The queue holds its own share of the State, so the load goes on even if the handle is dropped.
SceneLoad loadSceneAsync(const std::string& name, SceneMode mode) {
    return service<SceneQueue>().add({name, mode, ResourceLoad(scenePath(name))});
}

float SceneLoad::progress() const {
    if (!state) return 0;
    // A load without files stays at 0 until it is done.
    return state->done ? 1 : state->files && state->files->isDone() ? READY_PROGRESS : 0;
}

void SceneLoad::allowActivation(bool allowed) {
    if (state) state->activationAllowed = allowed;
}

}  // namespace engine
