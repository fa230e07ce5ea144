#pragma once

#include <map>

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"

namespace engine {

/// What the game has told an animator.
struct AnimatorParameters {
    std::map<std::string, float, std::less<>> values;
    List<std::string> triggers;  ///< Set and not yet used, oldest first.

    float valueOf(std::string_view name) const;
};

/// Plays one layer of a controller: keeps its time, finds the transition that is due, and fades between states.
class LayerPlayer {
public:
    float weight;

    /// Starts in the first state. `layer` must outlive it.
    LayerPlayer(const AnimatorLayer& layer, Rig& rig, const Transform& root);

    /// While fading, the state faded to. An empty state in a layer that has none.
    const AnimatorState& state() const { return stateOf(current); }
    float normalizedTime() const { return current.time; }
    int fullPathHash() const;
    /// The state with that hash of its name or its full path, or -1.
    int findState(int hash) const;
    /// The root motion of what is showing.
    Vec3 velocity() const;

    /// Fades over `seconds`, of which the share `progress` has already passed.
    void enter(int state, float normalizedTime, float seconds = 0, float progress = 0);
    /// Shows `pose` until the next state is entered, which then fades in from it.
    void hold(Rig::Pose pose);
    void release() { isHeld = false; }

    /// Takes a transition if one is due, and answers it.
    const AnimatorTransition* takeTransition(const AnimatorParameters& parameters, bool isTimePassing);
    void advance(float seconds);
    /// Lays the layer over `pose`.
    void evaluate(Rig::Pose& pose);

private:
    struct Playback {
        int state = -1;
        float time = 0;  ///< Normalized; it goes on counting past 1.
    };

    const AnimatorState& stateOf(const Playback& playback) const;
    const AnimatorTransition* dueTransition(const AnimatorParameters& parameters, std::string_view trigger,
                                            bool isTimePassing) const;
    void sample(const Playback& playback, Rig::Pose& pose) const;

    const AnimatorLayer* layer;
    std::vector<Rig::Binding> bindings;  ///< For each state.
    Playback current;
    Playback previous;  ///< Without a state, the fade starts from `still`.
    float fadeSeconds = 0;
    float fade = 1;  ///< How much of `current` shows.
    bool isHeld = false;
    Rig::Pose still, shown, scratch;
};

/// Never negative.
int hashOfName(std::string_view name);

}  // namespace engine
