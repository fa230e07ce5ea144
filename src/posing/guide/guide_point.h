#pragma once

#include "posing/touch/touch_plane.h"

namespace engine {
class Rigidbody;
}

namespace quellor {

/// The base of every handle that the player drags. It sits on or under a touch plane, whose moves it adds to its
/// control point; each kind turns that into a pose.
class GuidePoint : public Component {
public:
    static constexpr float SHORT_AUTOCOMPLETE_SECONDS = 0.5f;

    Ref<TouchPlane> touchPlane;
    bool isTouchDown = false;
    bool isTouchPaused = false;
    Vec3 worldTouchPosition;
    Ref<Transform> controlPoint;
    Ref<Rigidbody> controlPointRb;
    bool useRigidBodyWhenExissts = true;
    bool allowGreenCircleHints = true;  ///< Lets its circle change colour, and autocomplete it.
    bool allowAutocomplete = true;
    bool initialized = false;    ///< It has settled after its start, and its circle may show.
    bool autocompleted = false;  ///< It has snapped to its solution, and takes no more touches.
    bool hideGuidePointSprite = false;

    virtual float getGuidePointSpriteScaleForProgress(float /*progress*/) { return 1; }
    virtual bool isImageEnabled() { return true; }
    /// What remains: 1 unsolved, 0 solved.
    virtual float getProgress() { return 1; }
    /// Answers whether it began to glide to its solution.
    virtual bool autocomplete(float duration);
    virtual void handleTouchToggled(Vec3 worldPosition, bool touchDown);
    virtual void cancelTouch();
    virtual void setTouchPaused(bool paused) { isTouchPaused = paused; }
    virtual Vec3 snapToBounds(Vec3 position) { return position; }
    virtual bool canAutocomplete() { return !isTouchDown; }
    virtual void handleTouchMoved(Vec3 worldPosition, Vec3 touchDelta);

    bool isInitialized() const { return initialized; }
    void setHideGuidePointSprite(bool hidden) { hideGuidePointSprite = hidden; }
    void autocompleteAfterShortDelay() { autocomplete(SHORT_AUTOCOMPLETE_SECONDS); }
    void triggerVibrationFeedbackForAutocompletion();
    float getTouchDistanceToControlPoint() const;
    float getTouchDistanceToControlPointRespectIgnoredAxis() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

    void findReferences();

private:
    Routine doInitialize();
};

/// The size of a circle that shrinks over the last quarter of its point's way.
inline float shrinkingCircleScale(float progress) {
    return lerp(0.65f, 1, progress * 4);
}

}  // namespace quellor
