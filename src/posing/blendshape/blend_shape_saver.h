#pragma once

#include "game/util/generator.h"
#include "posing/blendshape/blend_shape_map.h"

namespace quellor {

/// Stored weights of one mesh, which it can put back.
class BlendShapeSavedState : public Component {
public:
    Ref<SkinnedMeshRenderer> renderer;
    List<std::string> names;
    List<float> values;  ///< A weight for each name.
    float duration = 0;  ///< 0 restores at once.
    bool restoreOnEnable = false;

    void restore() { restoreWithDuration(std::max(duration, 0.0f)); }
    void restoreImmediately() { restoreWithDuration(0); }
    void restoreWithDuration(float morphSeconds);

protected:
    void OnEnable() override;
};

/// Lets a level start from the saved states below it, with its guide points moved to match. Generating saves the
/// model's weights as they are.
class BlendShapeSaver : public Generator {
public:
    Ref<BlendShapeModel> model;

    void generate() override;

protected:
    void OnStart() override { start(doRestoreState()); }

private:
    Routine doRestoreState();
};

}  // namespace quellor
