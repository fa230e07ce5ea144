/*
 * Moves a puppet between standing, lying loose and getting up, one state's work per phase call.
 * Each state leaves two factors on the puppet, balancePin and balanceMuscle, which the puppet's
 * physics phase multiplies into its pin and muscle weights. The states share one timer, `seconds`,
 * which setState zeroes on a change as it starts the matching animation.
 */
#include "engine/puppet/balance_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/assets/registration.h"
#include "engine/physics/physics.h"
#include "engine/puppet/ragdoll.h"

namespace engine {

ENUM(PuppetBehaviourState, Puppet, Unpinned, GetUp);
COMPONENT(BalanceBehaviour, Component,
          FIELDS(knockOutDistance, unpinnedMuscleWeight, canGetUp, getUpDelay, getUpDuration, fallAnimation,
                 getUpAnimation),
          ACTIONS(setState));

namespace {

constexpr float KNOCK_OUT_SECONDS = 0.25f;
constexpr float REGAIN_SECONDS = 0.5f;  ///< For the pins to come back while it gets up.
constexpr float SETTLED_SPEED = 1;
constexpr float GROUND_REACH = 1.5f;

std::optional<RayHit> groundUnder(const Ref<Muscle>& hips) {
    if (!hips) return std::nullopt;
    // The hips' own layer is masked out so that the ray doesn't end on limbs that share it. The
    // reach grows with the figure: at a world scale of 2 it is 3 units.
    const LayerMask scenery{LayerMask::RAY_DEFAULT.bits & ~LayerMask::only(hips->object().layer).bits};
    return raycast(hips->position(), -UP, GROUND_REACH * hips->transform().worldScale().y, scenery);
}

}  // namespace

void BalanceBehaviour::setState(PuppetBehaviourState state) {
    if (state == current) return;
    seconds = 0;
    animate(std::exchange(current, state));
}

void BalanceBehaviour::OnPhase(Phase) {
    Puppet& puppet = *get<Puppet>();
    const bool isSimulated =
        puppet.hasReadPose && puppet.mode == PuppetMode::Active && puppet.state == PuppetState::Alive;
    // A zero delta must not reach getUp: its timer would stay at 0, and the character would be
    // moved over the ragdoll again.
    if (!isSimulated || !puppet.ragdoll().target.isWhole() || Time::delta() == 0) return;
    if (current == PuppetBehaviourState::GetUp) return getUp(puppet);
    if (current == PuppetBehaviourState::Unpinned) return lieLoose(puppet);
    keepBalance(puppet);
}

void BalanceBehaviour::OnDisable() {
    if (const Ref<Puppet> puppet = get<Puppet>()) puppet->balancePin = puppet->balanceMuscle = 1;
}

void BalanceBehaviour::keepBalance(Puppet& puppet) {
    puppet.balancePin = puppet.balanceMuscle = 1;
    // A cut in the animation, or a pin that has only just been set, leaves a gap too, but one that closes.
    seconds = puppet.ragdoll().strain(puppet.pinWeight) > knockOutDistance ? seconds + Time::delta() : 0;
    if (seconds > KNOCK_OUT_SECONDS) setState(PuppetBehaviourState::Unpinned);
}

void BalanceBehaviour::lieLoose(Puppet& puppet) {
    puppet.balancePin = 0;
    puppet.balanceMuscle = unpinnedMuscleWeight;
    const Ref<Muscle> hips = puppet.ragdoll().hips();
    const bool isReady = canGetUp && groundUnder(hips) && glm::length(hips->velocity) < SETTLED_SPEED;
    // A single frame of moving, or without ground below, starts the wait from zero again.
    seconds = isReady ? seconds + Time::delta() : 0;
    if (seconds > getUpDelay) setState(PuppetBehaviourState::GetUp);
}

void BalanceBehaviour::getUp(Puppet& puppet) {
    // By now the animator has struck the clip's first pose.
    if (seconds == 0) {
        if (const auto ground = groundUnder(puppet.ragdoll().hips()))
            puppet.ragdoll().bringCharacterOver(ground->point.y);
    }
    seconds += Time::delta();
    // After 0.25 s the pin factor is 0.5 and, with unpinnedMuscleWeight at 0.1, the muscle factor
    // is 0.55; from 0.5 s on both are 1.
    puppet.balancePin = clamp01(seconds / REGAIN_SECONDS);
    puppet.balanceMuscle = lerp(unpinnedMuscleWeight, 1, puppet.balancePin);
    if (seconds > getUpDuration) setState(PuppetBehaviourState::Puppet);
}

void BalanceBehaviour::animate(PuppetBehaviourState left) {
    const Ref<Animator> animator = get<Puppet>()->targetAnimator;
    if (!animator || !animator->controller) return;
    // Read before a fade below can replace it, and only on leaving Puppet, so going loose again
    // while getting up doesn't overwrite the name.
    if (left == PuppetBehaviourState::Puppet) standingAnimation = animator->currentState().name;
    if (current == PuppetBehaviourState::Puppet) animator->crossFade(standingAnimation);
    if (current == PuppetBehaviourState::Unpinned && !fallAnimation.empty()) animator->crossFade(fallAnimation);
    if (current == PuppetBehaviourState::GetUp && !getUpAnimation.empty()) animator->play(getUpAnimation);
}

}  // namespace engine
