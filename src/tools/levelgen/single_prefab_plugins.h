#pragma once

#include "engine/render/material.h"
#include "tools/levelgen/level_generator.h"

namespace quellor {

/// Puts one instance of its template on each pixel that is roughly its colour.
class SinglePrefabLevelGeneratorPlugin : public LevelGeneratorPlugin {
public:
    Ref<Object> prefab;
    Vec2 offset;  ///< Along the track, and up.
    List<IntVec2> coordsInTexture;
    List<Ref<Object>> instances;

    /// Both throw when there is none.
    IntVec2 coordInTexture() const { return coordsInTexture.front(); }
    Ref<Object> instance() const { return instances.front(); }

    void handleScanningStep(Context& context) override;
    void handleGeneratingStep(Context& context) override;
    void clearCollected() override;
    virtual Color getColor(const Context& context) const = 0;
    Vec3 getUntransformedWorldPosition(const Context& context, int coordIndex) const;
};

/// The car's start. Its first pixel is the origin of the whole level.
class CarLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    Color getColor(const Context& context) const override { return context.colors().carColor; }
};

class StairsLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    Color getColor(const Context& context) const override { return context.colors().stairsColor; }
};

class BalancePlatformLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    Color getColor(const Context& context) const override { return context.colors().blueBalancePlatformColor; }
};

class FanLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    Color getColor(const Context& context) const override { return context.colors().fanColor; }
};

class RingLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    void handleGeneratingStep(Context& context) override;
    Color getColor(const Context& context) const override { return context.colors().ringColor; }
};

/// Dominos, which take the materials in turn.
class DominoLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    List<Ref<Material>> dominoMaterials;

    void handleGeneratingStep(Context& context) override;
    Color getColor(const Context& context) const override { return context.colors().dominosColor; }
};

/// The finish. The first ramp is sunk and set back a little, to meet the track.
class FinishRampLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    void handleGeneratingStep(Context& context) override;
    Color getColor(const Context& context) const override { return context.colors().finishRampColor; }
};

}  // namespace quellor
