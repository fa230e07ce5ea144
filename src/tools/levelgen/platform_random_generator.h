#pragma once

#include "tools/levelgen/level_generator.h"

namespace quellor {

/// Invents a car-and-platform layout, seen from the side in pixel units (x forward, y up). It shows the layout as cubes
/// below its object, and can write it as pictures for the `LevelGenerator`. A range runs from its x up to, but not
/// including, its y.
class PlatformRandomGenerator : public Component {
public:
    /// A platform, a marker, a guide or a collectible.
    struct GeneratedPlatform {
        Bounds bounds;
        Color color;
        std::optional<Bounds> accessibleFrom;  ///< The platform that a floating one is reached from.
    };
    using Platforms = List<GeneratedPlatform>;

    Ref<LevelGeneratorColorConfig> colorConfig;
    Ref<Object> cubePrefab;
    IntVec2 widthRange;  ///< Of floating platforms.
    IntVec2 heightRange;
    IntVec2 yDeltaBetweenPlatformsRange, xDeltaBetweenPlatformsRange;
    IntVec2 minDeltaBetweenPlatforms;  ///< The gap, in x and y, at which a floating platform is too close to another.
    int accessibleUnitsCount = 0;      ///< What a jump's gap and rise must add up to less than.
    int maxAccessibleDeltaY = 0;
    int platformCount = 0;
    IntVec2 xDeltaBetweenGroundPlatformsRange;  ///< The width of ground platforms.
    int numberOfGroundLevelChanges = 8;
    IntVec2 elevationChangeRange;
    IntVec2 distanceBetweenCollectiblesRange;
    int maxStepStreakCount = 4;  ///< Floating platforms in a chain, before the next one starts from the ground.
    std::string pictureFolder;   ///< Optional; where level.png and ai-guides.png are written.

    /// Replaces the cubes of an earlier layout.
    void generate();

    static int makeOdd(int i) { return i % 2 == 0 ? i + 1 : i; }
    /// Whether a car on `from` can get onto `to`.
    static bool isAccessible(const Bounds& from, const Bounds& to, int units, int maxDeltaY);
    bool tooClose(const Bounds& a, const Bounds& b) const;
    /// Without the all-white columns at its left and right.
    static Bitmap cropTexture(const Bitmap& image);

private:
    GeneratedPlatform generatedPlatform(IntVec2 widths, Color color) const;
    void generateGroundPlatforms(Platforms& platforms, Platforms& aiGuides) const;
    Platforms generateGroundRow() const;
    GeneratedPlatform guide(const Bounds& from, const Bounds& to, bool overGap) const;
    void addMarkers(const Platforms& ground, Platforms& platforms) const;
    void generateFloatingPlatforms(Platforms& platforms) const;
    GeneratedPlatform drawFloatingPlatform(const Platforms& ground, const std::optional<Bounds>& previous,
                                           int cursor) const;
    bool tooCloseToOtherPlatforms(const Bounds& box, const Platforms& others) const;
    bool isAccessibleFromAnyOtherPlatform(GeneratedPlatform& platform, const Platforms& others) const;
    static bool tooCloseToHorizontalEdgeOfPlatform(Vec2 point, const Platforms& platforms, float threshold);
    void generateCollectibles(const Platforms& platforms, Platforms& collectiblePlatforms) const;
    void show(const Platforms& entries) const;
    /// `frame` is the same for all pictures of a layout, so that they line up as layers.
    void savePlatformsToTexture(const Platforms& entries, const std::string& fileName, const Bounds& frame) const;
};

/// Reads a level picture, works out which platform can be reached from which, and suggests where collectibles go.
class CollectibleRandomGenerator : public Component {
public:
    struct PlatformNode {
        LevelGenerator::ScannedShape it;
        List<IntVec2> collectiblePositions;  ///< One at a random place on it, if a car can get there.
        List<PlatformNode*> to;
    };

    Ref<Texture> texture;
    List<Color> platformColors;
    int accessibleUnitsCount = 0;
    int maxAccessibleDeltaY = 0;
    List<PlatformNode> nodes;  ///< In scan order; the car starts on the first.

    /// Logs the result too.
    void generate();

private:
    void scanPlatforms();
    static void placeCollectibles(PlatformNode& node);
};

}  // namespace quellor
