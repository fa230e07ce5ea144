#pragma once

#include "posing/progress/progress_provider.h"

namespace engine {
class PaintChangeCounter;
}

namespace quellor {

/// Reached when enough texels of a surface have been painted.
class PaintChannelProgressProvider : public ProgressProvider {
public:
    Ref<PaintChangeCounter> counter;
    int targetCount = 0;     ///< 0 is never reached.
    float lastProgress = 0;  ///< The share that is done, not the share that remains.

    float getProgress() override;
};

/// Reached when a whole surface has been painted, or with `invertProgress` when none of it is.
class PaintChannelCounterRatioProgressProvider : public ProgressProvider {
public:
    Ref<PaintChangeCounter> counter;
    bool invertProgress = false;

    float getProgress() override;
};

/// Makes the painter on its object paint along the line of sight.
class PaintHitThroughSetCameraPointA : public Component {
protected:
    void OnEnable() override;
};

}  // namespace quellor
