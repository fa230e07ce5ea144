#pragma once

#include "screens/framework/transform_provider.h"
#include "screens/framework/ui_transition.h"

namespace engine {
class Camera;
}

namespace quellor {

/// An iris that closes on one point of the scene and opens around another. A side without a provider is a plain fade.
class UICircleTransition : public UITransition {
public:
    Ref<Image> maskBg;  ///< A child of `sight`, drawn everywhere but inside it.
    Ref<Image> sight;
    Ref<Transform> followedTransform;
    Vec3 lastPosition;
    Ref<RectTransform> canvasRectTransform, rectTransform, bgRectTransform;
    Vec2 canvasSize;
    Ref<Camera> camera;
    Ref<TransformProvider> transitionInFollowedTransformProvider;
    Ref<TransformProvider> transitionOutFollowedTransformProvider;

    void transition(Action action) override;
    Routine doAction(Action action) override;

protected:
    void OnUpdate() override;
};

/// Hands out a new transition.
class UITransitionProvider : public Component {
public:
    virtual Ref<UITransition> getTransition() = 0;
};

class UICircleTransitionProvider : public UITransitionProvider {
public:
    Ref<UICircleTransition> transitionPrefab;
    Vec3 circleTransitionTransform;

    Ref<UITransition> getTransition() override { return instantiate(transitionPrefab); }
};

}  // namespace quellor
