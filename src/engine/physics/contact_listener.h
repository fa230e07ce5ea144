#pragma once

namespace engine {

class Collider;

/// Derive a component from this too, to hear of the contacts of the colliders on its object, or carried by the body on
/// its object. The calls come after each physics step, also while the component is disabled.
///
/// A collision needs two solid colliders, one of them on a body that is not kinematic. A trigger contact needs a
/// trigger, and a body of any kind on either side; both sides hear of it. Stay comes in each step after the first.
/// A contact with a collider that is destroyed ends without a call.
class ContactListener {
public:
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
