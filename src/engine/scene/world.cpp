/*
 * Creates objects, switches them on, calls their hooks and destroys them in two stages. Activation
 * marks whole trees before it runs hooks, and enlisted components are then started once and ticked
 * by phase. Destruction runs the hooks first, then detaches and marks the objects, and keeps their
 * memory in `buried` until `freeBuried`. Raw pointers held during a pass rely on that delay.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// A separate list, so that callers can move or destroy the objects while they walk it.
std::vector<Object*> objectsOf(const List<Transform*>& transforms) {
    std::vector<Object*> objects;
    for (const Transform* transform : transforms) objects.push_back(&transform->object());
    return objects;
}

}  // namespace

Object& World::newObject(std::string name, Transform* parent, bool inTemplate) {
    // The tree holds plain pointers; ownership passes to a smart pointer only when `bury` puts the
    // object into `buried`.
    Object& object = *new Object;
    object.objectName = std::move(name);
    object.outsideScene = inTemplate;
    object.ownTransform.parentTransform = parent;
    (parent ? parent->childList : rootsOf(object)).push_back(&object.ownTransform);
    return object;
}

void World::adopt(Object& object, Transform* parent) {
    if (!parent) return;
    Transform& transform = object.transform();
    // Must come before the new parent is set, because `siblings` picks the list by the current
    // parent. The local pose is kept, so the object moves along with its new parent.
    transform.siblings().remove(&transform);
    transform.parentTransform = parent;
    parent->childList.push_back(&transform);
    transform.markStale();
}

void World::activate(const std::vector<Object*>& trees) {
    std::vector<Component*> changed;
    // Hooks may destroy components that are still waiting in `changed`. Their memory stays until
    // `freeBuried`, so the pointers remain valid.
    for (Object* tree : trees) tree->collectActiveChanges(changed);
    for (Component* component : changed) component->runDueHooks();
}

void World::bringIntoScene(Object& tree) {
    std::vector<Object*> roots{&tree};
    // A top object without components only groups its children: they become roots with their local
    // poses, and it is destroyed once they have left it.
    if (tree.components().empty()) {
        roots = objectsOf(tree.transform().childList);
        for (Object* root : roots) root->transform().setParent(nullptr, false);
        destroyObjects({&tree});
    }
    for (Object* root : roots) {
        // The objects still count as templates up to here, so children freed from a group were
        // also put into `templateRoots`.
        templateRoots.remove(&root->transform());
        sceneRoots.push_back(&root->transform());
        root->visitTree([](Object& object) { object.outsideScene = false; });
    }
    activate(roots);
}

void World::enlist(Component& component) {
    if (!component.startCalled) unstarted.emplace_back(component);
    // Only phases not yet listed are added, so that enlisting twice does not tick twice. Wanted
    // 101 and listed 001 in binary leave 100, which adds the component to list 2 alone.
    const unsigned missing = component.wantedPhases & ~component.listedPhases;
    for (int phase = 0; missing >> phase; ++phase) {
        if (missing >> phase & 1) ticking[phase].push_back(&component);
    }
    component.listedPhases |= missing;
}

void World::startComponents() {
    // By index: what a start hook enables starts in this pass too.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].pointer();
        // The exchange comes last, so a component that is not enabled keeps `startCalled` false
        // and a later `enlist` queues it again. It also makes a second entry for the same
        // component harmless.
        if (!component || !component->enableCalled || std::exchange(component->startCalled, true)) continue;
        component->guard([&] {
            component->OnStart();
            component->start(component->OnStartRoutine());
        });
    }
    unstarted.clear();
}

void World::tick(Phase phase) {
    const auto hook = phase == Phase::Update        ? &Component::OnUpdate
                      : phase == Phase::LateUpdate  ? &Component::OnLateUpdate
                      : phase == Phase::FixedUpdate ? &Component::OnFixedUpdate
                                                    : nullptr;
    std::vector<Component*>& list = ticking[static_cast<int>(phase)];
    size_t kept = 0;
    // Components that a hook adds during the pass lie beyond `count` and wait for the next tick.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component->enableCalled) {
            // Clearing the bit lets `enlist` add the component again.
            component->listedPhases &= ~(1u << static_cast<int>(phase));
            continue;
        }
        list[kept++] = component;
        // Phases without a hook of their own go to `OnPhase`, which does not wait for the start
        // hook.
        if (!hook) {
            component->guard([&] { component->OnPhase(phase); });
        } else if (component->startCalled) {
            component->guard([&] { (component->*hook)(); });
        }
    }
    // Closes the gap but keeps newcomers. With five entries, two dropped and one added, places 3
    // and 4 go and four remain.
    list.erase(list.begin() + kept, list.begin() + count);
}

void World::notifyPause(bool paused) {
    for (Component* component : componentsIn(objectsOf(sceneRoots))) {
        // Tested just before each call, since an earlier pause hook may have changed these flags.
        if (component->createCalled && !component->beingDestroyed && component->object().active) {
            component->guard([&] { component->OnPause(paused); });
        }
    }
}

std::vector<Component*> World::componentsIn(const std::vector<Object*>& trees) {
    std::vector<Component*> found;
    for (Object* tree : trees) {
        tree->visitTree([&](const Object& object) {
            for (const auto& component : object.componentList) found.push_back(component.get());
        });
    }
    return found;
}

void World::runDestroyHook(Component& component) {
    // Makes a second request a no-op, even one made from within the component's own destroy hook.
    if (std::exchange(component.beingDestroyed, true)) return;
    component.stopAllRoutines();
    component.runDueHooks();
    if (component.createCalled) component.guard([&] { component.OnDestroy(); });
}

void World::destroyObjects(std::vector<Object*> trees) {
    // Drops repeated trees and those whose destruction is already under way.
    std::erase_if(trees, [](Object* tree) { return std::exchange(tree->beingDestroyed, true); });
    activate(trees);
    // All destroy hooks run before the first tree is buried, so they still find the objects in
    // place.
    for (Component* component : componentsIn(trees)) runDestroyHook(*component);
    for (Object* tree : trees) bury(*tree);
}

void World::bury(Object& tree) {
    // When the list names both a parent and its descendant, burying the parent has dealt with the
    // descendant already. Without this it would be owned, and freed, twice.
    if (tree.isDestroyed()) return;
    Transform* parent = std::exchange(tree.transform().parentTransform, nullptr);
    (parent ? parent->childList : rootsOf(tree)).remove(&tree.transform());
    tree.visitTree([&](Object& object) {
        for (const auto& component : object.componentList) {
            component->beingDestroyed = true;
            component->markDestroyed();
        }
        object.beingDestroyed = true;
        object.ownTransform.markDestroyed();
        object.markDestroyed();
        buried.emplace_back(&object);
    });
}

void World::destroyComponent(Component& component) {
    if (&component == &component.transform()) throwError("{} goes only with its object", component.describe());
    if (component.beingDestroyed) return;
    runDestroyHook(component);
    component.markDestroyed();
    auto& list = component.object().componentList;
    // Looked up only after the hook, which may have changed the list.
    const auto place = std::ranges::find(list, &component, &std::unique_ptr<Component>::get);
    buried.push_back(std::move(*place));
    list.erase(place);
}

void World::destroyUnkept() {
    std::vector<Object*> roots = objectsOf(sceneRoots);
    std::erase_if(roots, [](const Object* root) { return root->keptAcrossLoads; });
    destroyObjects(std::move(roots));
}

void World::destroyEverything() {
    // Makes `runsHooks` false from here on. The scene roots are then collected anew until none are
    // left, in case a pass adds some.
    ending = true;
    while (!sceneRoots.empty()) destroyObjects(objectsOf(sceneRoots));
    destroyObjects(objectsOf(templateRoots));
    doomed.clear();
    freeBuried();
}

void World::finishFrame() {
    // By index: a destroy hook may doom more.
    for (size_t i = 0; i < doomed.size(); ++i) guarded("", [&] { destroyNow(Ref<Referent>(doomed[i])); });
    doomed.clear();
    freeBuried();
}

void World::freeBuried() {
    if (buried.empty()) return;
    // The phase lists hold raw pointers, so they must lose the destroyed components before the
    // memory goes.
    for (auto& list : ticking) std::erase_if(list, [](const Component* component) { return component->isDestroyed(); });
    // Swapped out first, so `buried` is already empty and usable while the destructors run.
    std::exchange(buried, {}).clear();
}

}  // namespace engine
