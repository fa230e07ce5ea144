#pragma once

#include "engine/puppet/puppet.h"

namespace engine {

enum class PuppetBehaviourState {
    Puppet,    ///< Pinned, and following the animation.
    Unpinned,  ///< Off balance, and loose.
    GetUp,
};

/// Lets the puppet on its object be knocked over, and get up again where it fell. It loses its balance when its trunk
/// or head, pinned at 0.5 or more, is forced from its place. Switched off, it gives the puppet its full weights back.
class BalanceBehaviour : public Component {
public:
    float knockOutDistance = 1.5f;
    float unpinnedMuscleWeight = 0.1f;
    bool canGetUp = true;
    float getUpDelay = 1;  ///< Seconds of lying still on the ground.
    float getUpDuration = 1.5f;
    /// States of the character's animator; empty for none. Once up, it goes back to the state it was in.
    std::string fallAnimation = "fall";
    std::string getUpAnimation = "get_up";

    BalanceBehaviour() { joinPhase(Phase::Ik); }

    PuppetBehaviourState state() const { return current; }
    void setState(PuppetBehaviourState state);

protected:
    void OnPhase(Phase) override;
    void OnDisable() override;

private:
    void keepBalance(Puppet& puppet);
    void lieLoose(Puppet& puppet);
    void getUp(Puppet& puppet);
    void animate(PuppetBehaviourState left);

    PuppetBehaviourState current = PuppetBehaviourState::Puppet;
    std::string standingAnimation;
    float seconds = 0;  ///< Of being forced, of lying still, or of getting up.
};

}  // namespace engine
