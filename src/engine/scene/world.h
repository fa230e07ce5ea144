#pragma once

#include <array>

#include "engine/scene/object.h"

namespace engine {

/// Owns every object and drives the hooks of their components. The game reaches it through scene.h.
class World : public Service {
public:
    List<Transform*> sceneRoots;
    std::string sceneName;

    ~World() override { destroyEverything(); }

    List<Transform*>& rootsOf(const Object& object) { return object.isTemplate() ? templateRoots : sceneRoots; }
    bool runsHooks() const { return !ending && isPlaying(); }

    /// Parents first; a snapshot.
    static std::vector<Component*> componentsIn(const std::vector<Object*>& trees);

    /// Counts as inactive until it is given to `activate`.
    Object& newObject(std::string name, Transform* parent, bool inTemplate);
    /// Hangs a new root under `parent`, if there is one, without telling its components.
    void adopt(Object& object, Transform* parent);
    /// Marks all of the trees active before it runs the first hook.
    void activate(const std::vector<Object*>& trees);
    /// Turns a freshly read template into roots of the scene.
    void bringIntoScene(Object& tree);
    void keep(Object& root) { root.keptAcrossLoads = true; }

    void enlist(Component& component);
    void startComponents();
    void tick(Phase phase);
    void notifyPause(bool paused);

    void destroyLater(Ref<Referent> target) { doomed.push_back(std::move(target)); }
    void destroyObjects(std::vector<Object*> trees);
    void destroyComponent(Component& component);
    void destroyUnkept();
    void destroyEverything();
    /// Carries out the frame's destructions and frees what they leave.
    void finishFrame();

private:
    static void runDestroyHook(Component& component);
    void bury(Object& tree);
    void freeBuried();

    List<Transform*> templateRoots;
    std::array<std::vector<Component*>, PHASE_COUNT> ticking;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Referent>> doomed;
    std::vector<std::unique_ptr<Referent>> buried;
    bool ending = false;
};

}  // namespace engine
