#pragma once

#include "engine/physics/physics.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace quellor {

using TransformEvent = Event<Ref<Transform>>;

/// The base of the triggers that count their firings, and can keep to one.
class CountingTrigger : public Component {
public:
    bool fireOnlyOnce = false;
    int fireCount = 0;

protected:
    /// False once it is spent.
    bool countFiring();
};

/// Fires on collisions and trigger contacts, while it is enabled.
class TriggerEventOnCollision : public CountingTrigger, public ContactListener {
public:
    Event<> listenres;
    bool triggerOnEnter = true;
    bool triggerOnExit = false;
    bool triggerOnStay = false;
    Ref<Collider> optionalTargetCollider;  ///< When set, no other collider counts.

    void setTriggerOnEnter(bool value) { triggerOnEnter = value; }
    void setTriggerOnExit(bool value) { triggerOnExit = value; }
    void setTriggerOnStay(bool value) { triggerOnStay = value; }
    void triggerEvent();

protected:
    void OnCollisionEnter(Collider& other) override { handleContact(triggerOnEnter, other); }
    void OnCollisionStay(Collider& other) override { handleContact(triggerOnStay, other); }
    void OnCollisionExit(Collider& other) override { handleContact(triggerOnExit, other); }
    void OnTriggerEnter(Collider& other) override { handleContact(triggerOnEnter, other); }
    void OnTriggerStay(Collider& other) override { handleContact(triggerOnStay, other); }
    void OnTriggerExit(Collider& other) override { handleContact(triggerOnExit, other); }

private:
    void handleContact(bool isWanted, const Collider& other);
};

/// Fires in each physics step in which the line between two objects is blocked or, with `reverse`, clear.
class TriggerEventOnRaycastCollisionBetweenTwoPoints : public CountingTrigger {
public:
    using BoolEvent = Event<bool>;

    Event<> listeners;
    Ref<Transform> from;
    Ref<Transform> to;
    bool reverse = false;
    float extendedLength = 0;  ///< How far the line goes on beyond `to`.
    BoolEvent valueListeners;  ///< True with each firing. Only with `reverse` does it hear false.
    LayerMask layerMask = LayerMask::RAY_DEFAULT;

    void triggerEvent();

protected:
    void OnFixedUpdate() override;
};

/// Fires when the camera's ray through an object begins or ceases to hit something.
class TriggerEventOnRaycastCollisionFromScreen : public CountingTrigger {
public:
    Ref<Transform> target;
    TriggerEventOnRaycastCollisionBetweenTwoPoints::BoolEvent valueListeners;
    TransformEvent targetListeners;  ///< Hears what was hit.
    LayerMask layerMask = LayerMask::RAY_DEFAULT;
    Ref<Camera> camera;
    bool lastHitValue = false;

    void triggerEvent(const std::optional<RayHit>& hit);

protected:
    void OnStart() override;
    void OnFixedUpdate() override;
};

/// Switches a component on when a trigger contact begins.
class EnableByCollisionTrigger : public Component, public ContactListener {
public:
    Ref<Component> component;

protected:
    void OnTriggerEnter(Collider&) override { component->setEnabled(true); }
};

/// Keeps a component on, or with `reverse` off, for as long as any contact lasts.
class KeepComponentEnabledWhenColliding : public Component, public ContactListener {
public:
    float monitorPeriod = 0.5f;
    bool didCollisionOccurSinceLastTick = false;
    bool reverse = false;
    Ref<Component> componentToEnable;

protected:
    void OnEnable() override { start(monitorContacts()); }
    void OnDisable() override { stopAllRoutines(); }
    void OnCollisionStay(Collider&) override { didCollisionOccurSinceLastTick = true; }
    void OnTriggerStay(Collider&) override { didCollisionOccurSinceLastTick = true; }

private:
    Routine monitorContacts();
};

}  // namespace quellor
