/*
 * Checks what listeners hear about contacts, what layers let through and what rays hit.
 * ContactDiary is attached to staged objects and records the callbacks it gets as short texts,
 * which are compared after the simulation has advanced. The ray test needs no simulated time,
 * because queries must follow a moved object at once.
 */
#include "support/physics_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Writes down each call that differs from the one before.
class ContactDiary : public Component, public ContactListener {
public:
    std::vector<std::string> entries;
    // Makes the diary destroy whatever it has just written down, from inside the callback.
    bool destroysOther = false;

    void OnCollisionEnter(Collider& other) override { write("hit", other); }
    void OnCollisionStay(Collider& other) override { write("on", other); }
    void OnCollisionExit(Collider& other) override { write("off", other); }
    void OnTriggerEnter(Collider& other) override { write("into", other); }
    void OnTriggerStay(Collider& other) override { write("in", other); }
    void OnTriggerExit(Collider& other) override { write("out of", other); }

private:
    void write(const std::string& what, Collider& other) {
        // The name is read before anything else, since the other object may be gone at the end of
        // this method.
        const std::string entry = what + " " + other.name();
        // Stay is told again and again while a contact lasts. Dropping repeats leaves one entry
        // per stage, whatever the number of steps.
        if (entries.empty() || entries.back() != entry) entries.push_back(entry);
        if (destroysOther) destroyNow(other.object());
    }
};

COMPONENT(ContactDiary, Component, FIELDS(destroysOther));

TEST_F(PhysicsTest, BothSidesHearEachStageOfAContactEvenWhenDisabled) {
    stage(R"(Hoop: {position: [0, 3, 0], components: [BoxCollider: {isTrigger: true}, ContactDiary]}
Ball: {position: [0, 5, 0], components: [Rigidbody, ContactDiary: {enabled: false}], children: {Skin: {components: [SphereCollider]}}})");
    advance(2);
    at<Rigidbody>("Ball")->setPosition({9, 9, 0});
    stepPhysics(2);
    // The collider sits on the child Skin, yet the body's object above it hears the contacts, even
    // with its diary disabled. The Hoop in turn is told the collider's own name, Skin.
    EXPECT_THAT(at<ContactDiary>("Ball")->entries,
                ElementsAre("into Hoop", "in Hoop", "out of Hoop", "hit Floor", "on Floor", "off Floor"));
    EXPECT_THAT(at<ContactDiary>("Hoop")->entries, ElementsAre("into Skin", "in Skin", "out of Skin"));
}

TEST_F(PhysicsTest, AListenerMayDestroyWhatTouchesIt) {
    stage(R"(Pit: {components: [BoxCollider: {isTrigger: true, size: 4}, ContactDiary: {destroysOther: true}]}
A: {components: [Rigidbody: {isKinematic: true}, SphereCollider, BoxCollider, ContactDiary]}
B: {components: [Rigidbody, SphereCollider, HingeJoint: {connectedBody: ../A}]})");
    advance(0.2f);
    // A has two colliders in the pit and is the anchor of B's joint, so destroying it leaves both
    // a second overlap and a joint behind. No stay or exit may follow for either object.
    EXPECT_THAT(at<ContactDiary>("Pit")->entries, ElementsAre("into A", "into B"));
}

TEST_F(PhysicsTest, ABodyFallsThroughWhatMovesToAnExemptLayer) {
    stage(R"(Platform: {position: [0, 4, 0], components: [BoxCollider]}
Car: {layer: Car, position: [0, 5, 0], components: [Rigidbody, BoxCollider]})");
    advance(1);
    EXPECT_NEAR(positionOf("Car").y, 5, 0.05f);
    // The car is resting on the platform at this moment, so the change has to reach an existing
    // contact.
    at("Platform")->layer = layerNamed("InvisibleToCar");
    advance(2);
    EXPECT_NEAR(positionOf("Car").y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderOfTheirMask) {
    stage(R"(Ghost: {layer: IgnoreRays, position: [0, 8, 0], components: [BoxCollider]}
Ball: {position: [0, 5, 0], components: [SphereCollider]}
Crate: {layer: Obstacle, position: [0, 2, 0], components: [MeshCollider: {mesh: primitives/cube}]})");
    const auto nameAndHeight = [](const std::optional<RayHit>& hit) {
        // Taking the absolute value keeps a height of minus zero from being printed as "-0.0".
        return hit ? formatText("{} {:.1f}", hit->collider->name(), std::abs(hit->point.y)) : "nothing";
    };
    const Vec3 above{0, 10, 0};
    // The direction's length must not matter, and the Ghost's layer is left out by default.
    EXPECT_EQ(nameAndHeight(raycast(above, -UP * 7.0f)), "Ball 5.5");
    EXPECT_EQ(nameAndHeight(raycast(above, -UP, ENDLESS, LayerMask::ALL)), "Ghost 8.5");
    EXPECT_EQ(nameAndHeight(raycast(above, -UP, ENDLESS, LayerMask::only(layerNamed("Obstacle")))), "Crate 2.5");
    // This ray starts inside the Ball, which is therefore not hit.
    EXPECT_EQ(nameAndHeight(raycast({0, 5.2f, 0}, -UP)), "Crate 2.5");
    // The Ball's top is 4.5 below the start, just out of reach.
    EXPECT_EQ(nameAndHeight(raycast(above, -UP, 4.4f)), "nothing");
    EXPECT_EQ(nameAndHeight(raycast(above, {})), "nothing");
    EXPECT_EQ(nameAndHeight(raycast(Vec3(NAN), -UP)), "nothing");

    at<Transform>("Ball")->setPosition({6, 5, 30});
    EXPECT_EQ(nameAndHeight(raycast({6, 10, 0}, -UP)), "Floor 0.0");
    // The flat ray ignores depth and finds the Ball at z = 30, where the ray at z = 0 above passes
    // it by and hits the floor.
    EXPECT_EQ(nameAndHeight(raycastFlat({6, 10}, {0, -1})), "Ball 5.5");
    EXPECT_THAT(at<Collider>("Ball")->bounds().max(), IsNear({6.5f, 5.5f, 30.5f}));
}

}  // namespace
}  // namespace engine
