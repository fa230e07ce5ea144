#pragma once

#include "game/prelude.h"

namespace quellor {

class BlendShapeLevel;

/// One step of a level's script, on an object of its own. The step whose object is active is the current one, and
/// advancing it activates the next.
class CutScene : public Component {
public:
    Ref<BlendShapeLevel> level;
    Ref<CutScene> next;

    /// Does nothing unless its object is active. Without a `next` it logs an error and stays.
    virtual void advanceCutScene();
    virtual void advanceCutSceneByProgressProvider() { advanceCutScene(); }
    virtual void advanceCutSceneByContinueButton() { advanceCutScene(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace quellor
