#pragma once

#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace quellor {

/// Gives its level another look, on the loads that the `alternateStylingAt...` switches pick.
class AlternateStyling : public Component {
public:
    struct Styling {
        Ref<Renderer> renderer;
        List<Ref<Material>> materials;  ///< Replace all of the renderer's.
    };

    // What the last decision left for the next, in whichever level.
    static inline float lastAttemptTimestamp = 0;  ///< 0 before the first.
    static inline float lastSwitchTimestamp = 0;
    static inline int lastLoadedLevelIndex = 0;
    static inline bool didApplyLastTime = false;

    Color bgColor = Color::BLACK;  ///< Black leaves the camera's colour alone.
    List<Styling> stylings;
    bool applyInAwake = false;

    void initialize();
    bool shouldApplyStyling() const;
    void applyStyling();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool shouldApplyAtRestart() const;
};

}  // namespace quellor
