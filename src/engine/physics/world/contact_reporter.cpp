/*
 * Compares the pairs touching now with those of the last report. Pairs found only in the old set
 * have ended, those in both go on, and those only in the new one have begun. Both colliders'
 * objects are told, and so is the object of an attached body if it is a different one.
 */
#include "engine/physics/world/contact_reporter.h"

#include "engine/physics/contact_listener.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

using Call = void (ContactListener::*)(Collider&);

void tellObject(const Object& object, Call call, const Ref<Collider>& other) {
    for (const Ref<ContactListener>& listener : object.getAll<ContactListener>()) {
        // Checked anew for each listener, because the one before may have destroyed either party
        // or switched the object off.
        if (!listener || !other || !object.activeInHierarchy()) continue;
        listener.as<Component>()->guard([&] { (*listener.*call)(*other); });
    }
}

void tellSide(const Ref<Collider>& own, Call call, const Ref<Collider>& other) {
    if (!own) return;
    const Object& object = own->object();
    const Ref<Rigidbody> body = own->attachedBody();
    tellObject(object, call, other);
    if (body && &body->object() != &object) tellObject(body->object(), call, other);
}

}  // namespace

void ContactReporter::note(const ColliderState& a, const ColliderState& b) {
    const bool isTrigger = a.collider.isTrigger || b.collider.isTrigger;
    // With the smaller id first, a pair found twice or in the other order stays one entry. As the
    // trigger flag is part of the key, switching it during a touch ends one contact and begins
    // another.
    current.try_emplace({std::min(a.id, b.id), std::max(a.id, b.id), isTrigger},
                        Contact{a.collider, b.collider, isTrigger});
}

void ContactReporter::report() {
    const auto tell = [](const Contact& contact, Call ofTrigger, Call ofCollision) {
        tellSide(contact.first, contact.isTrigger ? ofTrigger : ofCollision, contact.second);
        tellSide(contact.second, contact.isTrigger ? ofTrigger : ofCollision, contact.first);
    };
    for (const auto& [key, contact] : previous) {
        if (!current.contains(key)) tell(contact, &ContactListener::OnTriggerExit, &ContactListener::OnCollisionExit);
    }
    for (const auto& [key, contact] : current) {
        if (previous.contains(key)) {
            tell(contact, &ContactListener::OnTriggerStay, &ContactListener::OnCollisionStay);
        } else {
            tell(contact, &ContactListener::OnTriggerEnter, &ContactListener::OnCollisionEnter);
        }
    }
    previous = std::exchange(current, {});
}

}  // namespace engine
