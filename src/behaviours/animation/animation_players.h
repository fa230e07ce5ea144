#pragma once

#include "behaviours/follow/ticking_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace quellor {

/// Makes a character walk, and face its way, while something else moves it. It does nothing at `EndOfFrame`.
class OrientAndAnimateAccordingToMovement : public TickingBehaviour {
public:
    Ref<Animator> animator;  ///< Unset, it only turns its own object.
    std::string movementAnimationTrigger, idleAnimationTrigger;
    float didMoveDistanceThreshold = 0.01f;
    bool rotate = true;
    Vec3 lastPosition;
    bool moving = false;
    float movingChangeTimestamp = 0;

    void tick() override;
    void setMoving(bool isMoving);

protected:
    void OnStart() override { lastPosition = watched().position(); }

    bool canTickAt(UpdateType moment) const override { return moment != UpdateType::EndOfFrame; }

private:
    Transform& watched() const { return animator ? animator->transform() : transform(); }
};

/// Beside an animator: gives its root motion to the parent.
class ManualRootMotion : public Component, public RootMotionHandler {
public:
    Ref<Animator> animator;

    void OnAnimatorMove() override { transform().parent()->setPosition(animator->rootPosition()); }
};

/// Beside an animator: throws its root motion away.
class IgnoreAnimationRootMotion : public Component, public RootMotionHandler {
public:
    void OnAnimatorMove() override {}
};

/// Lets a button make one of several characters react.
class PlayCharacterAnimation : public Component {
public:
    List<Ref<Animator>> characterAnimators;
    std::string onPurchasedTrigger;

    void Button_PlayOnPurchasedAnimation();
};

/// Plays a prop's clip when enabled.
class PlayLegacyAnimation : public Component {
public:
    Ref<ClipPlayer> animation;
    std::string name;  ///< The clip's.
    float speed = 1;

protected:
    void OnEnable() override;
};

}  // namespace quellor
