#pragma once

#include "tools/levelgen/level_generator.h"

namespace quellor {

/// A plugin whose elements are whole regions of the picture.
class RegionLevelGeneratorPlugin : public LevelGeneratorPlugin {
public:
    std::vector<std::unique_ptr<ScannedShape>> shapes;  ///< In scan order.

    void clearCollected() override { shapes.clear(); }

protected:
    /// Claims the region under the scanner with one of its fills.
    ScannedShape& collect(Context& context, void (TextureColorScanner::*fill)(List<IntVec2>&));
};

/// Ground and crumbling platforms, each filling its region's box. The templates are one unit tall and long.
class PlatformLevelGeneratorPlugin : public RegionLevelGeneratorPlugin {
public:
    Ref<Object> floatingPlatformPrefab, crumblingPlatformPrefab;
    Ref<Object> collectibleGeneratorPrefab;
    bool enableCrumbling = true;            ///< Off, a crumbling region is built as ground.
    bool autoGenerateCollectibles = false;  ///< Puts a stack on the middle of every platform.

    void handleScanningStep(Context& context) override;
    void handleGeneratingStep(Context& context) override;
    Ref<Object> getPlatformPrefab(Color color, const Context& context) const;
    /// A platform that crumbles or follows a bend is made of slices one unit long; this answers the first.
    Ref<Object> generatePlatform(const Bounds& bounds, Ref<Object> prefab, const Context& context) const;
};

/// Obstacles that stand on a platform: a column against a wall is a leaning board, a row is a stair of cylinders, and a
/// single pixel is one cylinder. It must go after the platforms, in their layer.
class RedObstacleLevelGeneratorPlugin : public RegionLevelGeneratorPlugin {
public:
    Ref<Object> leaningObstaclePrefab;  ///< Tilted about x as the board is to lean.
    Ref<Object> cylinderObstacelPrefab, stairCylindersObstacelPrefab;

    void handleScanningStep(Context& context) override;
    void handleGeneratingStep(Context& context) override;

private:
    void generateLeaning(const Bounds& wall, const Bounds& ground, const Context& context) const;
    void generateCylinders(const Bounds& box, const Context& context) const;
};

/// A spring platform for each straight line, stretched along its own x.
class SpringPlatformLevelGeneratorPlugin : public RegionLevelGeneratorPlugin {
public:
    Ref<Object> prefab;

    void handleScanningStep(Context& context) override;
    void handleGeneratingStep(Context& context) override;
};

/// The zones in which a computer driver acts.
class CarControlGuideLevelGeneratorPlugin : public RegionLevelGeneratorPlugin {
public:
    Ref<Object> prefab;

    void handleScanningStep(Context& context) override;
    void handleGeneratingStep(Context& context) override;
};

/// A stack of collectibles for each of its pixels, which must lie right on a platform of the same layer.
class CollectibleLevelGeneratorPlugin : public LevelGeneratorPlugin {
public:
    Ref<Object> collectibleGeneratorPrefab;
    List<IntVec2> collectibles;
    List<Ref<Object>> instances;

    void handleScanningStep(Context& context) override;
    void handleGeneratingStep(Context& context) override;
    void clearCollected() override;
};

}  // namespace quellor
