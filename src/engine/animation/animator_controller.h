#pragma once

#include <optional>

#include "engine/animation/animation_clip.h"

namespace engine {

class Animator;
struct Writer;

/// Code attached to a state: `behaviours: [{asset: SetIdleStatusForCharacter}]`. Register it with `DATA_ASSET`. All
/// animators that use the controller share the one instance.
class StateBehaviour : public DataAsset {
public:
    virtual void OnStateEnter(Animator&) {}
    /// Each time the animator steps while in the state.
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

struct AnimatorState {
    std::string name;         ///< The clip's, when left out.
    Ref<AnimationClip> clip;  ///< Unset moves nothing.
    float speed = 1;
    bool loop = true;
    Vec3 velocity;        ///< Its root motion, in the character's own units a second.
    std::string trigger;  ///< Leads here from any state.
    std::string next;     ///< The state that follows when the clip has played once.
    List<Ref<StateBehaviour>> behaviours;

    /// Seconds; 1 when there is nothing to play, so that times can always be normalized.
    float length() const { return clip && clip->length > 0 ? clip->length : 1; }
};

/// A test of a parameter: "Walking", "!Walking", "Speed > 0.5", and likewise with `<`, `==` and `!=`.
struct AnimatorCondition {
    enum class Test { NotEqual, Equal, Less, Greater };

    std::string parameter;
    Test test = Test::NotEqual;
    float value = 0;

    bool holdsFor(float actual) const;
    void read(const Node& node, const Reader&);
    Node write(const Writer&) const;
};

/// Taken when all that it asks for holds.
struct AnimatorTransition {
    std::string from;  ///< Empty for any state.
    std::string to;
    std::string trigger;
    List<AnimatorCondition> when;
    std::optional<float> exitTime;  ///< The normalized time that `from` must have reached.
    float duration = 0.25f;         ///< Seconds.
};

/// A state machine, which starts in its first state. It overrides the layers below it for what its clips move.
struct AnimatorLayer {
    std::string name = "Base Layer";
    float weight = 0;  ///< The base layer always counts in full.
    List<AnimatorState> states;
    List<AnimatorTransition> transitions;
};

/// What an `Animator` plays, and when. Parameters need no declaring: they start at 0, or false.
///
///     asset: AnimatorController
///     states:
///       - {clip: models/clips#idle, trigger: Idle}
///       - {clip: models/clips#walk, velocity: [0, 0, 2.7]}
///       - {clip: models/clips#get_up, trigger: GetUp, loop: false, next: idle}
///     transitions:
///       - {from: idle, to: walk, when: [Walking]}
///       - {from: walk, to: idle, when: ["!Walking"], duration: 0.4}
///     layers:
///       - {name: Carry, states: [{clip: clips/carry}]}
///
/// A controller of one clip is just `clip: models/clips#dance`, also in place: `controller: {clip: ...}`.
class AnimatorController : public DataAsset {
public:
    /// Once loaded, the base layer is the first. A file writes its `states` and `transitions` at the top level.
    List<AnimatorLayer> layers;

    /// Each once, in the order of the states.
    List<Ref<AnimationClip>> clips() const;

    bool readShorthand(const Node& entry, const Reader& reader) override;

protected:
    void OnLoaded() override;

private:
    AnimatorLayer baseLayer;
};

}  // namespace engine
