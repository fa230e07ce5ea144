#pragma once

#include "behaviours/camera/camera_multi_target.h"
#include "engine/tween/ease.h"
#include "posing/progress/progress_provider.h"

namespace quellor {

/// Raised with a goal's new value, eased, multiplied and offset.
using ProgressListenerEvent = Event<float>;

/// Passes each new value of a goal to its listeners: eased, then multiplied, then offset.
class ProgressListener : public Component {
public:
    using UpdateType = CameraMultiTarget::UpdateType;

    ProgressListenerEvent listeners;
    Ref<ProgressProvider> progressProvder;
    float lastProgress = -1;
    float offset = 0;
    float multiplier = 1;
    Ease ease = Ease::Linear;
    UpdateType updateType = UpdateType::Update;

protected:
    void OnEnable() override;
    void OnUpdate() override { tick(UpdateType::Update); }
    void OnFixedUpdate() override { tick(UpdateType::FixedUpdate); }

private:
    void tick(UpdateType moment);
    Routine doTickAtEndOfFrame();

    RoutineHandle ticking;
};

}  // namespace quellor
