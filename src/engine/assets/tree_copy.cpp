/*
 * Copies a tree in two passes, joined by the `twin` pointer that the originals carry for the time
 * of the copy. The first pass builds the objects with bare components and sets the twins; the
 * second copies the fields, when a reference to any part of the tree can already find its
 * counterpart. The twins are cleared at the end.
 */
#include "engine/assets/tree_copy.h"

#include "engine/assets/type_info.h"
#include "engine/scene/world.h"

namespace engine {

RefBase TreeCopy::copy(Object& from, Object& to, const Referent& wanted) {
    copyStructure(from, to);
    from.visitTree([](const Object& object) {
        for (const auto& component : object.componentList) {
            const Referent& original = *component;
            component->guard([&] { component->typeInfo().copyFields(original.twin, &original); });
        }
    });
    // Has to be taken here, because the loop below clears the twins.
    RefBase counterpart(wanted.twin);
    from.visitTree([](const Object& object) {
        setTwin(object, nullptr);
        setTwin(object.transform(), nullptr);
        for (const auto& component : object.componentList) setTwin(*component, nullptr);
    });
    return counterpart;
}

void TreeCopy::copyStructure(const Object& from, Object& to) {
    setTwin(from, &to);
    setTwin(from.transform(), &to.transform());
    to.tag = from.tag;
    to.layer = from.layer;
    to.switchedOn = from.switchedOn;
    to.ownTransform.local = from.ownTransform.local;
    // `local` was assigned directly, so the mark is set by hand.
    to.ownTransform.markStale();
    to.componentList.reserve(from.componentList.size());
    for (const auto& component : from.componentList) {
        Component& twin = to.attach(component->typeInfo());
        twin.switchedOn = component->switchedOn;
        setTwin(*component, &twin);
    }
    for (const Transform* child : from.ownTransform.childList) {
        copyStructure(child->object(), service<World>().newObject(child->name(), &to.transform(), to.isTemplate()));
    }
}

void TreeCopy::finish(Object& tree) {
    for (Component* component : World::componentsIn({&tree})) component->guard([&] { component->OnLoaded(); });
}

}  // namespace engine
