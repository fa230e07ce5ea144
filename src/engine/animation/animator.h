#pragma once

#include <optional>

#include "engine/animation/humanoid.h"
#include "engine/animation/layer_player.h"
#include "engine/animation/look_at.h"

namespace engine {

/// An enabled component with this interface, beside an animator, takes its root motion: the animator then leaves its
/// own object where it is.
class RootMotionHandler {
public:
    virtual ~RootMotionHandler() = default;
    /// Each time the animator steps; see `Animator::rootPosition`.
    virtual void OnAnimatorMove() = 0;
};

/// An enabled component with this interface, beside an animator, is asked at each step where the character looks.
class LookAtHandler {
public:
    virtual ~LookAtHandler() = default;
    /// The place to call `setLookAtWeight` and `setLookAtPosition`.
    virtual void OnAnimatorIK() = 0;
};

/// Plays a controller's clips on the objects below it.
///
///     - Animator: {controller: characters/controller, startState: dance}
///
/// A state is named "walk" or "Base Layer.walk", or by the hash of either. Asking for one that is not there is a
/// warning and changes nothing. Playing and stepping pose the objects at once, also while disabled and in edit mode.
class Animator : public Component {
public:
    struct StateInfo {
        std::string name;
        int fullPathHash = 0;
        float normalizedTime = 0;  ///< Goes on counting past 1.
        Ref<AnimationClip> clip;
    };

    /// May be swapped at any time: the new one starts afresh, with its parameters cleared.
    Ref<AnimatorController> controller;
    std::string startState;  ///< In place of the first controller's first state.
    float speed = 1;         ///< Scales `update` too.
    bool applyRootMotion = false;

    Animator() { joinPhase(Phase::Animation); }

    /// Never negative.
    static int stringToHash(std::string_view name) { return hashOfName(name); }

    void play(const std::string& state) { play(state, 0, 0); }
    void play(const std::string& state, int layer, float normalizedTime);
    void play(int stateHash, int layer, float normalizedTime);
    /// Over a quarter of a second.
    void crossFade(const std::string& state);
    /// The fade lasts `normalizedDuration` lengths of the current state, and the share `normalizedTransitionTime` of it
    /// has already passed. The new state starts at `normalizedTimeOffset`.
    void crossFade(int stateHash, float normalizedDuration, int layer = 0, float normalizedTimeOffset = 0,
                   float normalizedTransitionTime = 0);
    /// Steps by hand. 0 only takes due transitions and poses; less than 0 rewinds.
    void update(float seconds);

    /// While fading, the state faded to. Empty without a controller.
    StateInfo currentState(int layer = 0);
    Ref<AnimationClip> currentClip(int layer = 0) { return currentState(layer).clip; }
    /// The controller's clips, each with its `name` and `length`.
    List<Ref<AnimationClip>> clips() const;

    /// It stays set until a transition uses it.
    void setTrigger(const std::string& name);
    void setFloat(const std::string& name, float value);
    void setBool(const std::string& name, bool value) { setFloat(name, value ? 1 : 0); }
    void setInteger(const std::string& name, int value) { setFloat(name, float(value)); }
    float getFloat(std::string_view name);
    bool getBool(std::string_view name) { return getFloat(name) != 0; }
    int getInteger(std::string_view name) { return roundToInt(getFloat(name)); }
    /// A layer that the controller lacks is ignored.
    void setLayerWeight(int layer, float weight);

    /// In `OnAnimatorMove`: where this step's root motion would put the object.
    Vec3 rootPosition() const { return transform().position() + rootMove; }

    /// These two count for one step.
    void setLookAtWeight(float weight, float body = 0, float head = 1, float eyes = 0, float clamp = 0.5f) {
        lookWeights = {weight, body, head, eyes, clamp};
    }
    void setLookAtPosition(Vec3 position) { lookPosition = position; }

    /// Unset when the rig has no such bone.
    Ref<Transform> bone(HumanBone which) const { return findHumanBone(transform(), which); }
    /// The pose that it last gave a whole humanoid rig, whatever has moved the bones since.
    std::optional<HumanPose> humanPose() const;
    /// Shows this pose in place of the current state, until another state is entered; that one fades in from it.
    void holdPose(const HumanPose& held);
    void releasePose();

protected:
    void OnLoaded() override;
    void OnPhase(Phase) override { update(Time::delta()); }

private:
    using BehaviourHook = void (StateBehaviour::*)(Animator&);

    void followController();
    void bindHumanoid();
    LayerPlayer* playerOf(int layer);
    bool enter(int stateHash, int layer, float normalizedTime, float fadeSeconds, float progress);
    void takeTransitions(bool isTimePassing);
    void moveRoot(float seconds);
    void applyPose();
    void notifyBehaviours();
    void callBehaviours(const AnimatorState* state, BehaviourHook hook);
    static void storeHumanPose(const HumanPose& human, Rig::Pose& into);

    Ref<AnimatorController> playing;
    std::vector<LayerPlayer> players;
    std::vector<const AnimatorState*> notifiedStates;  ///< For each layer, the state whose behaviours were entered.
    AnimatorParameters parameters;
    Rig rig;  ///< A humanoid's bones have its first slots, in order.
    Rig::Pose pose;
    bool isHuman = false;
    bool hasPlayed = false;
    Vec3 rootMove;
    LookAtWeights lookWeights;
    Vec3 lookPosition;
};

}  // namespace engine
