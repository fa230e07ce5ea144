#pragma once

#include "posing/cutscene/guide_cut_scene.h"

namespace quellor {

/// A step in which ragdolls are pulled about. It lets the physics play on for a moment before it leaves.
class RagdollCutScene : public GuideCutScene {
public:
    bool advanced = false;     ///< It has begun to leave, which it does only once.
    Event<> advanceListeners;  ///< Told when it begins to leave.
    float delayBeforeAdvance = 0.5f;

    void advanceCutScene() override;

private:
    Routine doAdvanceCutScene();
};

}  // namespace quellor
