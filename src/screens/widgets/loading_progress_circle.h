#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace quellor {

/// A ring over something in the world, which fills while it is enabled. Once full it fades, and does not run again.
class LoadingProgressCircle : public Component {
public:
    Ref<Image> image;    ///< The fill.
    Ref<Image> bgImage;  ///< The ring behind it.
    float duration = 0;
    Event<> completionListeners, gainFocusListeners, loseFocusListeners;
    Ref<Transform> followedTransform;
    bool keepProgressWhenReenabled = false;
    float progress = 0;
    bool complete = false;
    Tween tween;

    void setProgress(float value);
    void handleLoadingComplete();
    void updatePosition();

protected:
    void OnEnable() override;
    void OnUpdate() override { updatePosition(); }
    void OnDisable() override;
};

}  // namespace quellor
