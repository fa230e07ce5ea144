/*
 * Builds objects out of components and keeps an object's active flag in step with its own switch
 * and its parents. A change of the switch first settles the flags of the tree below, and only then
 * lets the affected components run the hooks they are due. Components are attached without hooks,
 * so they can be set up before runDueHooks() is called.
 */
#include "engine/scene/object.h"

#include "engine/assets/registration.h"

namespace engine {

ENGINE_REGISTER(Object, Referent, ACTIONS(setActive));

Object::Object() {
    static const TypeInfo& transformType = requireType(typeid(Transform));
    ownTransform.ownerObject = this;
    ownTransform.registeredType = &transformType;
}

std::string Object::path() const {
    const Transform* parent = ownTransform.parentTransform;
    return parent ? parent->object().path() + "/" + objectName : objectName;
}

void Object::setActive(bool value) {
    if (std::exchange(switchedOn, value) != value) refreshActive();
}

Component& Object::attach(const TypeInfo& type) {
    if (!type.create) throwError("{} cannot be added to an object", type.name);
    Component& component = *componentList.emplace_back(static_cast<Component*>(type.create()));
    component.ownerObject = this;
    component.registeredType = &type;
    component.wantedPhases |= type.phases;
    return component;
}

Component& Object::addComponent(const std::type_info& type, const std::function<void(Component&)>& setUp) {
    if (isDestroyed()) throwError("{} was destroyed, and cannot be given a {}", path(), typeName(type));
    Component& component = attach(requireType(type));
    if (setUp) {
        // Held back, in case the set-up flips its switch.
        component.createCalled = true;
        component.guard([&] { setUp(component); });
        component.createCalled = false;
    }
    component.runDueHooks();
    return component;
}

void Object::refreshActive() {
    std::vector<Component*> changed;
    // Hooks wait until the whole tree is settled, so that none of them sees a parent switched and
    // its children not yet.
    collectActiveChanges(changed);
    for (Component* component : changed) component->runDueHooks();
}

void Object::collectActiveChanges(std::vector<Component*>& changed) {
    const Transform* parent = ownTransform.parentTransform;
    const bool now = switchedOn && !outsideScene && !beingDestroyed && (!parent || parent->object().active);
    // Children depend on this object only through its flag, so an unchanged flag ends the descent:
    // switching on an object under an inactive parent changes nothing below it either.
    if (std::exchange(active, now) == now) return;
    for (const auto& component : componentList) {
        if (!now) component->stopAllRoutines();
        changed.push_back(component.get());
    }
    for (Transform* child : ownTransform.childList) child->object().collectActiveChanges(changed);
}

}  // namespace engine
