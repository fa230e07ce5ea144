#pragma once

#include "behaviours/road/road_surface_definition.h"
#include "game/util/generator.h"

namespace quellor {

/// A piece of road, built by its child "Road Creator", that can fade to a ghost which cars fall through.
class Platform : public Component {
public:
    Ref<Material> roadMaterial, undersideMaterial;
    float height = 0;  ///< Its thickness; 0 reaches down to the ground.
    bool shouldBeFadedOut = false;
    int defaultLayer = 0, invisibleToCarLayer = 0;
    float lastUpdatedHeight = -1;
    Vec3 lastUpdatedPosition;

    void fadeOut();
    void fadeIn();
    /// Fades again whatever has been added since `fadeOut`.
    void doFadeOut();
    void evaluateOpacityShader();
    void setOpacity(float opacity);
    void setLayer(int layer);

    Ref<RoadMeshBuilder> getRoadCreator() const;
    Ref<RoadMeshBuilder> getGroundCreator() const;
    void refreshThicknessBasedOnHeight();
    /// The same, but only while authoring, and only after its height or its place has changed.
    void refreshIfChanged();

protected:
    void OnStart() override;
};

/// The settings of a staircase of platforms. It generates nothing.
class PlatformSteps : public Generator {
public:
    Ref<Material> roadMaterial, undersideMaterial;
    float roadWidth = 3, roadHeight = 0.5f;
    float stepGapHeight = 1;
    float platformLengthMin = 10, platformLengthMax = 10;
    bool flattenSurface = false;
    Ref<RoadSurfaceDefinition> surfaceDefinition;

    void generate() override {}
    static void movePathPoint(BezierPath& path, int index, Vec3 by) { path.anchors[index] += by; }
    Routine doDisableAutoUpdate(Ref<RoadMeshBuilder> builder);
};

}  // namespace quellor
